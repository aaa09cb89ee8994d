/*
 * Freezes the animators of several groups and lets each group go after its delay. Awake collects
 * them and sets their speed to 0, then OnEnable starts one Uvolneni per group and, if wanted,
 * Hlidac, which waits for a press or touch. The first release stops Hlidac, so the jump to the end
 * is possible only until then.
 */
#include "_Skripty/GUI/Animace/GUIAnimator.h"

#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "engine/util/log.h"

namespace hra {

void GUIAnimator::Awake() {
    for (GUICasyNastaveni& g : GUICasy) {
        g.animatory.clear();
        for (const auto& o : g.GUI)
            if (o)
                if (eng::Animator* a = o->GetComponent<eng::Animator>()) g.animatory.emplace_back(a);
    }
    ZastavAnimaci();
}

void GUIAnimator::ZastavAnimaci() {
    for (const GUICasyNastaveni& g : GUICasy)
        for (const auto& a : g.animatory)
            if (a) a->SetSpeed(0);
}

void GUIAnimator::OnEnable() {
    for (int i = 0; i < int(GUICasy.size()); ++i) StartRoutine(Uvolneni(i));
    if (interakciNaKonec.aktivni) hlidac_ = StartRoutine(Hlidac());
}

void GUIAnimator::OnDisable() {
    // Freezing here makes the groups wait out their delays again after the next enable.
    ZastavAnimaci();
    StopRoutine(hlidac_);
}

// The counter takes the enabling frame too.
eng::Routine GUIAnimator::Uvolneni(int skupina) {
    GUICasyNastaveni& g = GUICasy[std::size_t(skupina)];
    // With cas 1.5 and casOffset 0.5 the group is released after 2 seconds.
    for (float t = eng::Time::unscaledDeltaTime(); t < g.cas + casOffset; t += eng::Time::unscaledDeltaTime())
        co_await eng::NextFrame{};
    for (const auto& a : g.animatory)
        if (a) a->SetSpeed(g.rychlostAnimace);
    StopRoutine(hlidac_);
}

eng::Routine GUIAnimator::Hlidac() {
    while (true) {
        KonfigurujJoystickyNastaveni* k = KonfigurujJoystickyNastaveni::instance;
        if (k && (k->TestStiskuTlacitka() || k->TestDotykuBegan())) {
            // The jump does not stop the Uvolneni routines, which still set their groups' speeds
            // later.
            SkocNaKonec();
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void GUIAnimator::SkocNaKonec() {
    for (const GUICasyNastaveni& g : GUICasy)
        for (const auto& a : g.animatory)
            if (a) a->JumpToEnd();
    for (const auto& z : interakciNaKonec.GUIAnimaceZobrazeni)
        if (z) z->ProvadeniNaKonec();
    eng::Log("GUIAnimator: Skacu na konec");
}

}  // namespace hra
