/*
 * Runs one trap effect at a time. AktivujNahodnouPast settles the type, counts the trap and starts
 * the Past routine, which sets aktivniPast, drains the cockpit's fill and clears both at the end.
 * The queries in the header only compare aktivniPast, so an effect lasts as long as that field
 * holds its type.
 */
#include "_Skripty/_Engine/Engine/EnginePast.h"

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "engine/util/random.h"

namespace hra {
namespace {

bool MisePasti() {
    const EngineMise* mise = EngineMise::instance;
    return EngineMise::hrajuMise && mise && mise->soucasnaMise && mise->soucasnaMise->typ == MiseNastaveni::Typ::Past;
}

// A missing cockpit shows nothing; the effect runs all the same.
EngineKokpit::PastNastaveni* Panel() { return EngineKokpit::instance ? &EngineKokpit::instance->past : nullptr; }

void KonecPanelu() {
    if (EngineKokpit::instance) EngineKokpit::instance->PastKonec();
}

}  // namespace

// A trap mission is won by taking traps, so fast flight, which makes them hard to catch, is
// never drawn there; Horizon cannot climb, so its vertical mirror mirrors sideways instead.
EnginePast::Typ EnginePast::VylosujPast() const {
    // The integer range excludes its upper bound, so this gives 1 to 4 and never Vypnuto.
    Typ typ = Typ(eng::Random::Range(1, 5));
    // The coin toss splits the share of RychlyLet: in a trap mission each mirror comes up 3 times
    // in 8 and Lebka still 1 in 4.
    if (typ == Typ::RychlyLet && MisePasti()) typ = eng::Random::value() > 0.5f ? Typ::PretocVertikalne : Typ::PretocHorizontalne;
    return typ;
}

void EnginePast::AktivujNahodnouPast(Typ konkretniPast) {
    Typ typ = konkretniPast == Typ::Vypnuto ? VylosujPast() : konkretniPast;
    // Comes after the draw, so it also holds for a type the caller names.
    if (Engine::mode == Engine::Mode::Horizon && typ == Typ::PretocVertikalne) typ = Typ::PretocHorizontalne;
    if (engineAchievementy) engineAchievementy->pocetPasti += 1;
    // Left running, the old routine would switch the new effect off early: with traps at 0 s and 3
    // s, the second would end at 5 s instead of 8 s.
    StopRoutine(past_);
    past_ = StartRoutine(Past(typ));
}

void EnginePast::AnimaceIkonky(float pastCas, float pastCasPocatecni) {
    EngineKokpit::PastNastaveni* p = Panel();
    if (!p) return;
    if (p->panel) p->panel->SetActive(true);
    if (p->progress && pastCasPocatecni > 0) p->progress->SetFillAmount(pastCas / pastCasPocatecni);
}

void EnginePast::UkazIkonku(Typ typ) {
    EngineKokpit::PastNastaveni* p = Panel();
    if (!p || !p->ikonka) return;
    switch (typ) {
        case Typ::PretocHorizontalne: p->ikonka->SetSprite(p->ikonkaHorizontal); break;
        case Typ::PretocVertikalne: p->ikonka->SetSprite(p->ikonkaVertikal); break;
        case Typ::RychlyLet: p->ikonka->SetSprite(p->ikonkaRychlost); break;
        case Typ::Lebka: {
            p->ikonka->SetSprite(p->ikonkaLebka);
            if (p->lebka) p->lebka->SetActive(true);
            eng::RectTransform* offset = p->lebkaOffset.get();
            eng::Transform* kokpit = EngineKokpit::instance->tr.get();
            if (offset && kokpit) {
                eng::Vector3 vlastni = offset->localEulerAngles();
                // Cancels the cockpit's own tilt about x and keeps the other two angles: a cockpit
                // at 20 degrees gives the offset -20.
                offset->SetLocalEulerAngles({-kokpit->localEulerAngles().x, vlastni.y, vlastni.z});
            }
            break;
        }
        case Typ::Vypnuto: break;
    }
}

// Scaled time: the effect waits out a pause.
eng::Routine EnginePast::Past(Typ typ) {
    // A routine stopped midway skips its closing lines, so the panel is ended here before the new
    // icon is set.
    KonecPanelu();
    aktivniPast = typ;
    UkazIkonku(typ);
    float zbyva = delkaPasti;
    while (true) {
        zbyva = eng::Clamp(zbyva - eng::Time::deltaTime(), 0.f, 100.f);
        AnimaceIkonky(zbyva, delkaPasti);
        // Tested after the fill is drawn, so the bar reaches exactly 0 before the panel closes.
        if (zbyva <= 0) break;
        co_await eng::NextFrame{};
    }
    KonecPanelu();
    aktivniPast = Typ::Vypnuto;
}

}  // namespace hra
