#include "scenes/menu/quality.h"

#include "_Skripty/Kvalita/KvalitaManager.h"
#include "_Skripty/Kvalita/KvalitaObjekt.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/render/particles.h"

namespace scenes {
namespace {

using Stupen = hra::KvalitaManager::Stupne;
using AA = Stupen::AntialiasingOverride;
using Typ = Stupen::Efekty::TypGrafiky;

// The top step's look: a warm filter and dark corners.
eng::PostProcessProfilePtr Profil() {
    auto p = std::make_shared<eng::PostProcessProfile>();
    p->name = "Nejvyssi";
    p->colorFilter = {1, 0.96f, 0.9f, 1};
    p->vignette = 0.45f;
    return p;
}

// The speed streaks are an effect of the steps from 2 on; step 0 also drops the fog.
std::vector<Stupen> Stupne(hra::Engine* engine) {
    std::vector<eng::Ref<eng::Component>> efekty;
    if (engine && engine->komponenty.partiklyRychlost) efekty.emplace_back(engine->komponenty.partiklyRychlost.get());
    // Every record's effects are switched off before a step enables its own.
    return {
        {"Nejnizsi", 0, AA::x0, true, nullptr, {}},
        {"Nizka", 1, AA::x0, false, nullptr, {}},
        {"Stredni", 2, AA::x0, false, nullptr, {{Typ::Zakladni, efekty}}},
        {"Vyssi", 3, AA::x2, false, nullptr, {{Typ::Zakladni, efekty}}},
        {"Vysoka", 4, AA::x4, false, nullptr, {{Typ::Zakladni, efekty}}},
        {"Nejvyssi", 5, AA::x4, false, Profil(), {{Typ::Zakladni, efekty}}},
    };
}

// Each machine's engine flame from step 1 on (its machine shows and hides the flame's parts).
void Plameny(hra::Engine* engine) {
    if (!engine || !engine->komponenty.litatkaParent) return;
    for (eng::Transform* stroj : engine->komponenty.litatkaParent->children()) {
        auto* litatko = stroj->GetComponent<hra::Litatko>();
        if (!litatko || !litatko->komponenty.partikly) continue;
        auto* objekt = stroj->gameObject().AddComponent<hra::KvalitaObjekt_V2>();
        objekt->nastaveni.minimalniStupenGrafiky = 1;
        objekt->komponenty.normalni = litatko->komponenty.partikly;
    }
}

}  // namespace

void BuildQuality(hra::Engine* engine) {
    auto* manager = eng::GameObject::Create("KvalitaManager")->AddComponent<hra::KvalitaManager>();
    manager->stupne = Stupne(engine);
    Plameny(engine);
}

}  // namespace scenes
