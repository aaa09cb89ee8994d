/*
 * Moves a scroll view in two ways. TestProScroll runs while the component is enabled and lets
 * Sleduj draw the view towards the position stored in posuny for the selected button;
 * ProvedPosunTlacitkem eases it by a given amount instead. NastavPosuny fills posuny from the
 * child controls, where y is 1 at the top and 0 at the bottom. Both ways write the same normalized
 * position of scrollRect.
 */
#include "_Skripty/GUI/ScrollRect/GUIScrollRectOvladani.h"

#include <algorithm>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/util/log.h"

namespace hra {
namespace {
// Goes from z towards k by at most nejvic: from 0 to 1 with 0.25 gives 0.25, and a shorter
// remainder lands exactly on k. A zero distance returns before the division.
eng::Vector2 Smerem(eng::Vector2 z, eng::Vector2 k, float nejvic) {
    const eng::Vector2 d = k - z;
    const float delka = glm::length(d);
    return delka <= nejvic || delka == 0 ? k : z + d / delka * nejvic;
}
}  // namespace

void GUIScrollRectOvladani::Start() {
    // A headset points at the buttons; dragging the view would fight the pointer.
    if (VR_System::MamVR() && scrollRect) scrollRect->SetEnabled(false);
    if (autoNastavPosuny) NastavPosuny();
}

void GUIScrollRectOvladani::OnEnable() { sledovani_ = StartRoutine(TestProScroll()); }

void GUIScrollRectOvladani::OnDisable() { StopRoutine(sledovani_); }

// No column at all would divide the list by nothing: one column stands in.
int GUIScrollRectOvladani::Sloupcu() const {
    if (pocetSloupcuTlacitek >= 1) return pocetSloupcuTlacitek;
    eng::LogWarningf("GUIScrollRectOvladani: {}: pocet sloupcu {} neplati, pocitam 1", gameObject().name(),
                     pocetSloupcuTlacitek);
    return 1;
}

// Ten controls in two columns step by 2/9 a row: 1, 7/9, 5/9, 3/9, and the last two controls are
// put at exactly 0. A single control stays at 1 and never reaches the division by n - 1.
void GUIScrollRectOvladani::NastavPosuny() {
    posuny.clear();
    std::vector<eng::Selectable*> ovladace = gameObject().GetComponentsInChildren<eng::Selectable>();
    const int n = int(ovladace.size());
    if (n == 0) return;
    const int c = Sloupcu();
    float y = 1;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            if (i >= n - c) y = 0;
            else if (i % c == 0) y -= float(c) / float(n - 1);
        }
        posuny.push_back({&ovladace[std::size_t(i)]->gameObject(), {0, y}});
    }
    const int r = pocetStejnychPoslednichRadku;
    if (r < 1) return;
    // The closing rows share the position of their first control, so the view rests while the
    // selection moves among them. Ten controls, two columns and two rows give od 6, and controls 6
    // to 9 get 3/9. More rows than exist start at 0 and put the whole list at the top.
    const int od = std::max(0, n - r * c);
    for (int i = od; i < n; ++i) posuny[std::size_t(i)].pozice = posuny[std::size_t(od)].pozice;
}

eng::Routine GUIScrollRectOvladani::TestProScroll() {
    while (true) {
        Sleduj();
        co_await eng::NextFrame();
    }
}

void GUIScrollRectOvladani::Sleduj() {
    if (!scrollRect || !KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani() || PlatformyManager::MamVR()) return;
    eng::EventSystem* es = eng::EventSystem::current();
    const eng::GameObject* vybrany = es ? es->currentSelectedGameObject() : nullptr;
    if (!vybrany) return;
    // A selected object without an entry leaves the view where it is.
    for (const Posuny& p : posuny) {
        if (p.GUI.get() != vybrany) continue;
        // rychlostPosunu is in normalized units per second: at 2, the full height takes half a
        // second.
        scrollRect->SetNormalizedPosition(
            Smerem(scrollRect->normalizedPosition(), p.pozice, rychlostPosunu * eng::Time::deltaTime()));
        return;
    }
}

void GUIScrollRectOvladani::ProvedPosunTlacitkem(float smer) {
    // Two running animations would pull the view towards different targets, so the older one ends
    // first.
    StopRoutine(posunTlacitkem_);
    posunTlacitkem_ = StartRoutine(AnimovanyScrollTlacitkem(smer));
}

eng::Routine GUIScrollRectOvladani::AnimovanyScrollTlacitkem(float smer) {
    if (!scrollRect) co_return;
    const float cil = scrollRect->verticalNormalizedPosition() + smer;
    float animovana = scrollRect->verticalNormalizedPosition();
    const float konec = eng::Time::unscaledTime() + 1;
    while (true) {
        // A frame of 0.02 s closes 8 % of the remaining gap. The clamp keeps a long frame from
        // overshooting cil.
        animovana += (cil - animovana) * eng::Clamp01(eng::Time::unscaledDeltaTime() * 4);
        scrollRect->SetNormalizedPosition({0, animovana});
        // Easing only creeps towards cil, so a one-second limit ends it. The edges are tested
        // after the step, which lets a scroll starting at exactly 0 or 1 move away from it.
        if (eng::Time::unscaledTime() >= konec || animovana >= 1 || animovana <= 0 || animovana == cil) break;
        co_await eng::NextFrame();
    }
    // The limits apply once, at the end of the animation. In both ranges x must not exceed y, as
    // std::clamp requires.
    if (!omezeni.aktivni) co_return;
    eng::Vector2 p = scrollRect->normalizedPosition();
    scrollRect->SetNormalizedPosition({std::clamp(p.x, omezeni.horizontalni.x, omezeni.horizontalni.y),
                                       std::clamp(p.y, omezeni.vertikalni.x, omezeni.vertikalni.y)});
}

}  // namespace hra
