/*
 * Runs the level menu in one repeatable pass that reads stored progress, brings the buttons into
 * line with it and works out the totals. Pass() zeroes the sums, lets SectiLevel add one level and
 * button pair at a time, and only then raises the events, stores the totals and shows them.
 * Progress lives in protected prefs under each level's EPP: 0 is locked, -1 unlocked and 1
 * completed. Reset and unlock-all change those keys and then call Pass() again, so display and
 * storage are kept in step by one path. Other components wait for init, which is set as the last
 * step of a pass.
 */
#include "_Skripty/Level/LevelManager.h"

#include <algorithm>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Level/LevelSpousteni_V2.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "_Skripty/Panely/PanelManager.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using Uroven = LevelSystem::Level;

// The highest step counts, not the sum: steps with meta 1, 2 and 3 give 3. A level without steps
// gives 0.
int NejvyssiMeta(const Uroven& l) {
    int m = 0;
    for (const auto& s : l.mety.stupne) m = std::max(m, s.meta);
    return m;
}

void UkazDialog(const std::string& text) {
    if (DialogManager::instance) DialogManager::instance->ZobrazDialog(text, 4, 200, false, nullptr, true, nullptr, true);
}

}  // namespace

std::optional<bool> LevelManager::ZobrazujiGratulaci() const {
    if (!init) return std::nullopt;
    return vseSplneno ? zobrazujiGratulaci.value_or(false) : false;
}

// The event fires for true only, and Pass() calls this every time, so listeners run again after a
// reset or unlock-all.
void LevelManager::SetInit(bool stav) {
    init = stav;
    if (stav) metody.init.Invoke();
}

int LevelManager::IndexTlacitka(const LevelSpousteni_V2* tlacitko) const {
    for (int i = 0; i < int(level.size()); ++i)
        if (level[i].levelSpousteni.get() == tlacitko) return i;
    return -1;
}

int LevelManager::PocetParu() const {
    LevelSystem* ls = LevelSystem::instance;
    return ls ? int(std::min(ls->level.size(), level.size())) : 0;
}

void LevelManager::ZkontrolujDelky() const {
    LevelSystem* ls = LevelSystem::instance;
    if (ls && ls->level.size() != level.size())
        eng::LogWarningf("LM: {} levelu a {} tlacitek, paruji {}", ls->level.size(), level.size(), PocetParu());
}

void LevelManager::Pass() {
    LevelSystem* ls = LevelSystem::instance;
    skoreCelkove = 0;
    levelySplnene = metyZiskane = metyVsechny = 0;
    vseSplneno = true;
    for (int i = 0; i < int(level.size()); ++i)
        if (LevelSpousteni_V2* b = level[i].levelSpousteni.get(); b && b->komponenty.cisloLevelu)
            b->komponenty.cisloLevelu->SetText(std::to_string(i + 1));
    // Without levels nothing is completed, so nothing is unlocked for completing them all.
    if (!ls || ls->level.empty()) {
        // init must be set on this path too, or the routines waiting for it would never continue.
        vseSplneno = false;
        SetInit(true);
        return;
    }
    ZkontrolujDelky();
    // Only a stored 0 is raised to -1, so a completed first level keeps its 1. After a reset this
    // is what makes the game playable again.
    if (eng::ProtectedPrefs::GetInt(ls->level[0].EPP) == 0) {
        eng::ProtectedPrefs::SetInt(ls->level[0].EPP, -1);
        eng::Logf("LM: Odemykam prvni level");
    }
    for (int i = 0; i < PocetParu(); ++i) SectiLevel(i);
    for (const Uroven& l : ls->level) metyVsechny += NejvyssiMeta(l);
    // This reads storage, not the buttons: a level shown as open only because the one before it is
    // completed still counts as locked here.
    bool zadnyZamceny = std::none_of(ls->level.begin(), ls->level.end(),
                                     [](const Uroven& l) { return eng::ProtectedPrefs::GetInt(l.EPP) == 0; });
    if (zadnyZamceny) metody.odemceno.Invoke();
    debug.provedLevelySplneny = false;
    if (vseSplneno) {
        metody.splneno.Invoke();
        VsechnyLevelySplneny();
        eng::Logf("LM: Vsechny levely dohrany");
    } else {
        metody.nesplneno.Invoke();
    }
    UlozSoucty();
    // LevelSpousteniIngame::DoMenu sets this flag on the way back from a level. With Deaktivuj it
    // is cleared below, so the next pass does not raise the event again; with Nic it stays set.
    if (ls->DoMenu() == true) doMenu.metody.Invoke();
    if (doMenu.promenna == DoMenuNastaveni::DoMenuTyp::Deaktivuj) ls->SetDoMenu(false);
    UkazSoucty();
    SetInit(true);
}

// The caller keeps i below PocetParu(), so both lists can be indexed without a check.
void LevelManager::SectiLevel(int i) {
    LevelSystem* ls = LevelSystem::instance;
    Uroven& l = ls->level[i];
    std::string klic = l.EPP + LevelSystem::EPPpostfixSkore;
    float best = ls->skore == LevelSystem::TypSkore::Float ? eng::ProtectedPrefs::GetFloat(klic)
                                                           : float(eng::ProtectedPrefs::GetInt(klic));
    // Must come before NastavStavTlacitka, which takes the button's score text from this value.
    l.SetDosazeneSkore(best);
    skoreCelkove += best;
    LevelSpousteni_V2* b = level[i].levelSpousteni.get();
    if (b) {
        LevelSystem::NastavGrafikuMet(l, best, b->mety, false);
        // The returned state is handed to the next button, so the pairs have to be processed in
        // list order.
        predchoziStav = b->NastavStavTlacitka(predchoziStav);
    }
    int meta = LevelSystem::VratMetu(l, best);
    metyZiskane += meta;
    if (debug.vypisMety) eng::Logf("LevelManager | Jmeno: {} | Ziskana meta: {}", l.jmeno, meta);
    // A pair whose button reference is empty counts as not completed and so blocks the
    // all-completed flow.
    if (b && b->LevelSplnen()) ++levelySplnene;
    else vseSplneno = false;
    if (b && b->komponenty.cisloLevelu && nastaveni.zobrazPouzeCisloDohraneho)
        b->komponenty.cisloLevelu->gameObject().SetActive(b->LevelOdemcen() || b->LevelSplnen());
}

void LevelManager::UlozSoucty() {
    bool plovouci = LevelSystem::instance->skore == LevelSystem::TypSkore::Float;
    // A keeper, when set, takes the value instead of the EPP key. The two counts are whole
    // numbers, so they are stored as int even when scores are floats.
    auto uloz = [](const Soucet& s, float hodnota, bool jakoFloat) {
        if (s.NSM) s.NSM->ZapisNejlepsiSkore(hodnota);
        else if (jakoFloat) eng::ProtectedPrefs::SetFloat(s.EPP, hodnota);
        else eng::ProtectedPrefs::SetInt(s.EPP, int(hodnota));
    };
    uloz(celkoveSkore, skoreCelkove, plovouci);
    uloz(splneneLevely, float(levelySplnene), false);
    uloz(ziskaneMety, float(metyZiskane), false);
}

void LevelManager::UkazSoucty() {
    for (const auto& c : celkoveSkore.hodnota)
        if (c) c->NastavCislo(skoreCelkove);
    // The maximum is set first, so the counter already has its new range when it receives the
    // number.
    auto ukaz = [](const Soucet& s, float cislo, float maximum) {
        for (const auto& c : s.hodnota)
            if (c) c->rozsah.maximum = maximum, c->NastavCislo(cislo);
    };
    ukaz(splneneLevely, float(levelySplnene), float(level.size()));
    ukaz(ziskaneMety, float(metyZiskane), float(metyVsechny));
}

void LevelManager::VsechnyLevelySplneny() {
    // The stored key outlives the session, so later passes end here and mark the congratulation as
    // not showing. The reset deletes the key, which lets the flow run again.
    if (eng::Prefs::GetInt(klicVseSplneno, 0) == 1 && !debug.provedLevelySplneny) {
        zobrazujiGratulaci = false;
        return;
    }
    zobrazujiGratulaci = true;
    eng::Prefs::SetInt(klicVseSplneno, 1);
    levelySplneny.metody.Invoke();
    using A = LevelySplneny::VseSplnenoEnum;
    if (levelySplneny.akce == A::ZobrazPanel) StartRoutine(ZobrazPanelGratulace());
    else if (levelySplneny.akce == A::ZobrazDialog && DialogManager::instance) DialogManager::ZobrazOk(levelySplneny.dialog);
    else if (levelySplneny.akce == A::NactiScenu) eng::SceneManager::LoadScene(levelySplneny.scena);
    eng::Logf("LM: Zobrazuji ze byly splneny");
}

// The pass can run before the panels are ready, so this waits until the first panel is up. The
// manager is looked up afresh after the wait instead of being kept across it.
eng::Routine LevelManager::ZobrazPanelGratulace() {
    co_await eng::WaitUntil([] {
        PanelManager* pm = eng::FindObjectOfType<PanelManager>();
        return pm && pm->PrvniPanelZobrazen() == true;
    });
    if (PanelManager* pm = eng::FindObjectOfType<PanelManager>()) pm->ZobrazPanel(levelySplneny.panel.get());
    eng::Logf("LM: Levely splneny, zobrazuji panel");
}

void LevelManager::ProvedResetProgress(bool dialog) {
    if (LevelSystem* ls = LevelSystem::instance)
        for (const Uroven& l : ls->level) {
            eng::ProtectedPrefs::DeleteKey(l.EPP);
            eng::ProtectedPrefs::DeleteKey(l.EPP + LevelSystem::EPPpostfixSkore);
            eng::ProtectedPrefs::DeleteKey(l.EPP + LevelSystem::EPPpostfixOdmena);
            eng::Prefs::DeleteKey(klicVseSplneno);
        }
    // NastavStavTlacitka only ever raises these flags, so without clearing them here a locked
    // button would still start its level after the reset.
    for (const Level& l : level)
        if (LevelSpousteni_V2* b = l.levelSpousteni.get()) b->SetLevelSplnen(false), b->SetLevelOdemcen(false);
    Pass();
    if (dialog && GUILokalizaceManager::instance) UkazDialog(GUILokalizaceManager::instance->LokalizaceProgressReset());
    eng::Logf("LM: Reset Progress");
}

void LevelManager::ProvedOdemkniLevely() {
    if (GUILokalizaceManager::instance) UkazDialog(GUILokalizaceManager::instance->LokalizaceOdemceno());
    OdemkniLevely();
}

void LevelManager::OdemkniLevely() { StartRoutine(Odemykani()); }

// Waiting for init keeps the unlock behind the first pass. Only keys at 0 change, so completed
// levels stay completed, and the new pass then redraws the buttons.
eng::Routine LevelManager::Odemykani() {
    co_await eng::WaitUntil([this] { return init; });
    if (LevelSystem* ls = LevelSystem::instance)
        for (const Uroven& l : ls->level)
            if (eng::ProtectedPrefs::GetInt(l.EPP) == 0) eng::ProtectedPrefs::SetInt(l.EPP, -1);
    Pass();
}

}  // namespace hra
