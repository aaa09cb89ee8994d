/*
 * Keeps a stored count of starts and decides whether the rate panel may open. Mereni supplies
 * either that count or the finished levels, and ZobrazRate compares it with ratePocet. Zobrazovani
 * runs that check for its Rate entries once both waits are over, then folds the outcome into one
 * flag.
 */
#include "_Skripty/Managery/OtravnyManager.h"

#include "_Skripty/System/PlatformyManager.h"
#include "engine/store/prefs.h"

namespace hra {

void OtravnyManager::Awake() {
    instance = this;
    zobrazujiOtravnyRate_ = false;
    zobrazujiOtravnyDonate_ = false;
}

void OtravnyManager::Start() {
    if (autoProvadeni) ProvedOtravnyManager();
    // The current start is counted too: a stored 2 becomes 3, which satisfies a ratePocet of 3.
    pocetNacteni_ = eng::Prefs::GetInt(kPocetNacteni) + 1;
    eng::Prefs::SetInt(kPocetNacteni, pocetNacteni_);
}

void OtravnyManager::ProvedRatePozdeji() {
    ratePozdeji = true;
    // Clearing the stored mark lets a later process ask again, while the static flag blocks the
    // prompt for the rest of this one.
    eng::Prefs::SetInt(kRateZobrazen, 0);
}

int OtravnyManager::Mereni() const {
    if (typTestu == TypTestu::PocetNacteni) return pocetNacteni_;
    return levelManager ? levelManager->levelySplnene : 0;
}

bool OtravnyManager::ZobrazRate() {
    zobrazujiOtravnyRate_ = false;
    if (!ratePanel || ratePozdeji || PlatformyManager::MamTV() || PlatformyManager::MamVR()) return false;
    if (Mereni() < ratePocet || necoZobrazeno_ || eng::Prefs::GetInt(kRateZobrazen) == 1) return false;
    necoZobrazeno_ = true;
    eng::Prefs::SetInt(kRateZobrazen, 1);
    if (panelManager) panelManager->ZobrazPanel(ratePanel.get());
    zobrazujiOtravnyRate_ = true;
    return true;
}

eng::Routine OtravnyManager::Zobrazovani() {
    zobrazujiOtravnyPanel_.reset();
    PanelManager* pm = panelManager.get();
    LevelManager* lm = levelManager.get();
    if (pm) co_await eng::WaitUntil([pm] { return pm->PrvniPanelZobrazen().value_or(false); });
    if (lm) co_await eng::WaitUntil([lm] { return lm->ZobrazujiGratulaci() == false; });
    for (TypPanelu typ : typPanelu) {
        if (typ == TypPanelu::Rate) ZobrazRate();
        else zobrazujiOtravnyDonate_ = false;
    }
    zobrazujiOtravnyPanel_ = zobrazujiOtravnyRate_.value_or(false) || zobrazujiOtravnyDonate_.value_or(false);
}

}  // namespace hra
