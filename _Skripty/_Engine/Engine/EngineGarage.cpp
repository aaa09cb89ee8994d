#include "_Skripty/_Engine/Engine/EngineGarage.h"

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"

namespace hra {

void EngineGarage::Awake() {
    instance = this;
    if (!collider) collider = GetComponent<eng::Collider>();
}

void EngineGarage::OnTriggerEnter(eng::Collider& other) {
    if (EngineMise::hrajuMise || !other.CompareTag("Player")) return;
    Litatko* litatko = other.GetComponentInParent<Litatko>();
    if (!litatko) return;
    Engine::soucasneLitatko = litatko;
    Engine::mode = litatko->typ;
}

eng::Routine EngineGarage::PosouvejPopisky() {
    auto bezi = [] { return Engine::instance && !Engine::instance->startHry && !Engine::instance->konecHry; };
    while (bezi() && popisky.zdroj && popisky.offset) {
        eng::Vector3 p = popisky.offset->position();
        popisky.offset->SetPosition({popisky.zdroj->position().x, p.y, p.z});
        co_await eng::NextFrame{};
    }
    if (!popisky.offset) co_return;
    eng::Transform* rada = popisky.offset->parent() ? popisky.offset->parent() : popisky.offset.get();
    rada->SetParent(nullptr, true);
    eng::Destroy(&rada->gameObject(), 4);
}

}  // namespace hra
