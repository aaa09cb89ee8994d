/*
 * Waits for the headset runtime, then polls OculusManager for the launch message and applies one
 * of two reactions per entry. While the message is empty the unmatched reactions are applied
 * provisionally, and Proved later settles every entry.
 */
#include "_Skripty/VR/Oculus/OculusDeeplink.h"

#include "_Skripty/VR/Oculus/OculusManager.h"
#include "engine/platform/headset_platform.h"

namespace hra {
namespace {

constexpr int kTestu = 5;

std::string Hodnota() { return OculusManager::instance ? OculusManager::instance->DeepLinkHodnota() : std::string(); }

}  // namespace

// A message that becomes known after the last test is not reacted to.
eng::Routine OculusDeeplink::Reaguj() {
    co_await eng::WaitUntil([] { return eng::HeadsetPlatform::Current().runtimePresent(); });
    if (Hodnota().empty())
        for (auto& d : deeplink) Aplikuj(d.nesplneno);
    // Five tests a real second apart. OculusManager stores "NONE" for a launch without a link,
    // which is not empty and so ends the polling too.
    for (int test = 0; test < kTestu; ++test) {
        for (auto& d : deeplink) d.debugSplneno = false;
        if (!Hodnota().empty()) {
            Proved();
            co_return;
        }
        co_await eng::WaitRealSeconds(1);
    }
}

void OculusDeeplink::Proved() {
    const std::string hodnota = Hodnota();
    for (auto& d : deeplink) {
        if (d.deepLinkMessage == hodnota) Aplikuj(d.splneno);
        else Nesplneno(d);
    }
}

void OculusDeeplink::Nesplneno(DeeplinkNastaveni& deep) { Aplikuj(deep.nesplneno); }

// Showing comes before hiding, so an object in both lists ends up hidden; interactivity follows
// the same order. Events and button clicks come last and find the objects already switched.
void OculusDeeplink::Aplikuj(ZobrazSchovej& r) {
    for (auto& o : r.zobraz)
        if (o) o->SetActive(true);
    for (auto& o : r.schovej)
        if (o) o->SetActive(false);
    for (auto& s : r.interaktivuj)
        if (s) s->SetInteractable(true);
    for (auto& s : r.deinteraktivuj)
        if (s) s->SetInteractable(false);
    if (r.metody.metody.HasSceneListeners()) r.metody.metody.Invoke();
    for (auto& b : r.metody.tlacitka)
        if (b) b->onClick.Invoke();
}

}  // namespace hra
