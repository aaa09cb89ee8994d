/*
 * Hides the button at start and passes a press on to SkoreManager, which shows the leaderboards. A
 * press can also arm a flag that lasts until the application next gains focus.
 */
#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyTlacitko.h"

#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"
#include "engine/platform/application.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {

// Every kind of screen is hidden on every platform, in VR too.
void HerniSluzbyTlacitko::Start() { gameObject().SetActive(false); }

void HerniSluzbyTlacitko::Proved() {
    eng::Prefs::SetInt("prvniManualniPrihlaseni", 1);
    SkoreManager* sm = SkoreManager::instance;
    if (tabulka == Tabulka::SkoreKonkretni) {
        if (sm) sm->ZobrazSkore(indexKonkretniTabulky);
        VynuceniNacteni();
    } else if (tabulka == Tabulka::SkoreSeznam) {
        if (sm) sm->ZobrazSkoreVsechna();
        VynuceniNacteni();
    }
}

// The flag is armed outside the editor alone, matching the editor test in OnApplicationFocus that
// would otherwise leave it set.
void HerniSluzbyTlacitko::VynuceniNacteni() {
    if (!eng::Application::isEditor() && seznamHracu.vynutNacteni) nacitamVynucenim_ = true;
}

void HerniSluzbyTlacitko::OnApplicationFocus(bool focus) {
    if (!focus || eng::Application::isEditor() || !nacitamVynucenim_) return;
    eng::Log("HST: Vynucuji nacitani seznamy hracu");
    nacitamVynucenim_ = false;
}

}  // namespace hra
