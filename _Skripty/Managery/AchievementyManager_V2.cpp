/*
 * Unlocks achievements by name and announces them. Awake copies the stored flags into the list,
 * and later questions are answered from that list, so the store is read only by NactiStavyLokalni.
 * An unlock runs from AchievementSplnen through NastavSplneniLokalni, which announces it, stores
 * it and sets the flag. Names are compared in the same upper-cased form that serves as the store
 * key.
 */
#include "_Skripty/Managery/AchievementyManager_V2.h"

#include <algorithm>
#include <cctype>

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/social.h"
#include "engine/store/protected_prefs.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// The result is a store key, so changing this mapping would lose unlocks already saved. The
// unsigned char parameter matters because std::toupper is undefined for negative values.
std::string Velke(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

}  // namespace

void AchievementyManager_V2::Awake() {
    if (!transform().parent()) eng::DontDestroyOnLoad(&gameObject());
    instance = this;
    NactiStavyLokalni();
}

void AchievementyManager_V2::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AchievementyManager_V2::NactiStavyLokalni() {
    for (Achievement& a : achievement) {
        a.stav = eng::ProtectedPrefs::GetInt(Velke(a.nazev)) == 1;
        if (a.stav) eng::Logf("AM: Achievement {} splnen drive", a.nazev);
    }
}

bool AchievementyManager_V2::AchievementSplnen(const std::string& nazev) {
    const std::string hledane = Velke(nazev);
    bool nalezen = false;
    for (Achievement& a : achievement) {
        if (Velke(a.nazev) != hledane) continue;
        nalezen = true;
        // Entries sharing a name also share a key: this call unlocks the first locked one, the
        // next call the second, and a reload from the store marks them all unlocked.
        if (a.stav) continue;
        NastavSplneniLokalni(a);
        return true;
    }
    if (!nalezen) eng::Logf("AchManager: Nebyl nalezen achievement: {}", nazev);
    return false;
}

// Does not check stav, so calling it directly on an unlocked achievement announces it again.
void AchievementyManager_V2::NastavSplneniLokalni(Achievement& ach) {
    AudioVizualSplneni(ach);
    eng::ProtectedPrefs::SetInt(Velke(ach.nazev), 1);
    ach.stav = true;
    eng::Logf("AM: Ukladam nove splneny achievment lokalne {}", ach.nazev);
}

void AchievementyManager_V2::AudioVizualSplneni(const Achievement& ach) {
    const PanelNastaveni& p = oznameni.panel;
    // With VR active the pop-up appears only if the panel's VR flag is set; the sounds below play
    // either way.
    if (p.instancovanyPanel && (!VR_System::MamVR() || p.VR)) {
        eng::GameObject* kopie = eng::Instantiate(p.instancovanyPanel->gameObject(), p.parent.get());
        if (eng::Text* text = kopie->GetComponentInChildren<eng::Text>(true))
            text->SetText(GUILokalizaceText::Preloz(ach.lokalizace.get(), ach.nazev));
        eng::Destroy(kopie, p.autoDestroy);
    }
    eng::AudioSource* zdroj = oznameni.zvuk.audioSource.get();
    // The shared sound is required: without it the achievement's own sound stays silent too.
    if (!zdroj || !oznameni.zvuk.zvuk) return;
    zdroj->PlayOneShot(oznameni.zvuk.zvuk);
    if (ach.zvuk) zdroj->PlayOneShot(ach.zvuk);
}

bool AchievementyManager_V2::Splneno(const std::string& nazev) const {
    const std::string hledane = Velke(nazev);
    return std::any_of(achievement.begin(), achievement.end(), [&](const Achievement& a) { return a.stav && Velke(a.nazev) == hledane; });
}

void AchievementyManager_V2::ZobrazAchievementy() {
    eng::Log("AM: Zobrazuji Achievementy");
    StartRoutine(ZobrazAchievementyCekej());
}

eng::Routine AchievementyManager_V2::ZobrazAchievementyCekej() {
    if (!HerniSluzbyManager::prihlasen) eng::Log("AM: Nebylo prihlaseno, prihlasuji");
    // The first check comes without a wait; after that 40 tries at half a second give up after
    // about 20 seconds.
    for (int pokus = 0; pokus < 40; ++pokus) {
        if (HerniSluzbyManager::prihlasen) {
            eng::Social::ShowAchievementsUI();
            co_return;
        }
        co_await eng::WaitRealSeconds(0.5);
    }
    eng::Log("AM: Nemohl jsem se dlouho prihlasit, prerusuji ...");
}

}  // namespace hra
