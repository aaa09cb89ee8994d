/*
 * Carries out scene loads for two component types through one shared set of steps. A run replaces
 * placeholders in its lists, passes its filters, waits if asked, shows a panel and then calls
 * nacitani::Nacti. The first type loads within the call when no delay is set, while the second
 * goes through a routine in either case.
 */
#include "_Skripty/Scena/NactiScenu.h"

#include <algorithm>

#include "_Skripty/Panely/PanelManager.h"
#include "engine/platform/application.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {

namespace nacitani {

// A setting outside 0 to 2 matches no case and gives false, so its loader does nothing.
bool FiltrProchazi(int misto) {
    switch (Misto(misto)) {
        case Misto::GameplayAOzmoEditor: return true;
        case Misto::Gameplay: return !eng::Application::isEditor();
        case Misto::OzmoEditor: return eng::Application::isEditor();
    }
    return false;
}

void NahradCurrent(std::vector<std::string>& seznam) {
    // The name is written into the list itself, so a loader that runs again in another scene keeps
    // the name found first. Only a whole entry is replaced, not a part of one.
    std::string aktivni = eng::SceneManager::GetActiveScene().name;
    for (std::string& s : seznam)
        if (s == "<current>") s = aktivni;
}

std::string KlicJednou(const std::vector<std::string>& nactena, const std::vector<std::string>& pridana,
                       std::string hledany, const std::string& objekt) {
    // Lists {"Menu"} and {}, hledany "MY SYSTEM", loader "Loader" and active scene "Init" give
    // "Menu_MY_SYSTEMLoader_Init". The two lists are joined without a mark between them, so moving
    // a name from the end of the first to the start of the second keeps the key.
    std::string klic;
    for (const auto& s : nactena) klic += s + "_";
    for (const auto& s : pridana) klic += s + "_";
    std::replace(hledany.begin(), hledany.end(), ' ', '_');
    return klic + hledany + objekt + "_" + eng::SceneManager::GetActiveScene().name;
}

void ZobrazPanel(eng::GameObject* panel) {
    if (panel && PanelManager::instance) PanelManager::instance->ZobrazPanel(panel);
}

void Nacti(const Kroky& k, const std::string& objekt) {
    // Loaders of the same name in the same scene share this mark.
    std::string klic = eng::SceneManager::GetActiveScene().name + "_" + objekt;
    // The first run takes this branch in place of all steps below; once the mark is 1, later runs
    // fall through to them. Debug enters it whatever the mark says.
    if (k.jedinkratDebug || (k.jedinkratAktivni && eng::Prefs::GetInt(klic) != 1)) {
        eng::Prefs::SetInt(klic, 1);
        if (k.jedinkratAktivni) eng::SceneManager::LoadScene(k.jedinkratScena);
        return;
    }
    if (k.dalsiScena) {
        eng::Scene aktivni = eng::SceneManager::GetActiveScene();
        // With 4 scenes in the build, index 3 gives 3 + 1 == 4 and loads posledni by name, while
        // index 1 loads index 2.
        if (aktivni.buildIndex + 1 == eng::SceneManager::sceneCountInBuildSettings())
            eng::SceneManager::LoadScene(k.posledni);
        else
            eng::SceneManager::LoadScene(aktivni.buildIndex + 1);
    }
    // The next-scene step does not end the method: both lists are still worked through, single
    // loads before additive ones.
    for (const auto& s : *k.nactena) {
        eng::SceneManager::LoadScene(s);
        eng::Logf("Nacitam scenu: {}", s);
    }
    for (const auto& s : *k.pridana) {
        eng::SceneManager::LoadScene(s, eng::LoadSceneMode::Additive);
        eng::Logf("Pridavam scenu: {}", s);
    }
}

}  // namespace nacitani

// ---- first generation ----

void NactiScenu::Awake() {
    if (autoProvadeni == AutoProvadeni::Awake) Proved();
}

void NactiScenu::Start() {
    if (autoProvadeni == AutoProvadeni::Start) Proved();
}

void NactiScenu::Proved(const std::string& jmenoSceny) {
    // Overwrites the configured list for good, so a later Proved() without a name loads this scene
    // too; the additive list stays.
    scenaNactena = {jmenoSceny};
    Proved();
}

void NactiScenu::Proved() {
    // The built key replaces "<automatic>", so later runs of this loader reuse it even if its
    // lists have changed. It is made before "<current>" is filled in, but ends with the active
    // scene's name.
    if (provedPouzeJednou && klicProvedeniJednou == "<automatic>")
        klicProvedeniJednou = nacitani::KlicJednou(scenaNactena, scenaPridana, hledanyObjekt, name());
    nacitani::NahradCurrent(scenaNactena);
    nacitani::NahradCurrent(scenaPridana);
    if (provedPouzeJednou) {
        if (provedPouzeJednouProvedeno.count(klicProvedeniJednou)) return;
        provedPouzeJednouProvedeno[klicProvedeniJednou] = true;
    }
    if (provedPouzeKdyzChybi && eng::GameObject::Find(hledanyObjekt)) return;
    if (!nacitani::FiltrProchazi(provadeni)) return;
    if (provedSeSpozdenim) StartRoutine(NactiPoSpozdeni());
    else Nacti();
}

eng::Routine NactiScenu::NactiPoSpozdeni() {
    // A delay of zero or less still waits for the end of the frame.
    if (casSpozdeni > 0) co_await eng::WaitRealSeconds(casSpozdeni);
    else co_await eng::EndOfFrame{};
    Nacti();
}

void NactiScenu::Nacti() {
    // A debug flag left on in a scene has no effect in a build, where it would repeat the
    // once-ever step on each run.
    if (!eng::Application::isEditor()) nactiJednou.debug = false;
    nacitani::ZobrazPanel(panel.get());
    nacitani::Nacti({nactiJednou.debug, nactiJednou.aktivni, nactiJednou.scena, nactiDalsiScenu, posledniScena,
                     &scenaNactena, &scenaPridana},
                    name());
}

void NactiScenuManager::Awake() {
    if (autoProvadeni == NactiScenu::AutoProvadeni::Awake) Proved();
}

void NactiScenuManager::Start() {
    if (autoProvadeni == NactiScenu::AutoProvadeni::Start) Proved();
}

void NactiScenuManager::Proved() {
    // This filter comes on top of the one each loader applies to itself.
    if (!nacitani::FiltrProchazi(provadeni)) return;
    for (auto& loader : nactiScenu)
        if (loader) loader->Proved();
}

// ---- second generation ----

void NactiScenu_V2::Awake() {
    if (spousteni.automaticky == Automaticky::Awake) Proved();
}

void NactiScenu_V2::Start() {
    if (spousteni.automaticky == Automaticky::Start) Proved();
}

void NactiScenu_V2::Proved(const std::string& jmenoSceny) {
    sceny.nactena = {jmenoSceny};
    Proved();
}

void NactiScenu_V2::Proved() {
    nacitani::NahradCurrent(sceny.nactena);
    nacitani::NahradCurrent(sceny.pridana);
    if (nastaveni.jednouZaSpusteni.aktivni) {
        // Rebuilt on each run from the filled-in lists, so a changed list or active scene gives a
        // new key and may run again.
        std::string klic = nacitani::KlicJednou(sceny.nactena, sceny.pridana, nastaveni.kdyzChybi.jmeno, name());
        if (provedPouzeJednouProvedeno.count(klic)) return;
        provedPouzeJednouProvedeno[klic] = true;
    }
    if (nastaveni.kdyzChybi.aktivni && eng::GameObject::Find(nastaveni.kdyzChybi.jmeno)) return;
    if (nacitani::FiltrProchazi(spousteni.misto)) StartRoutine(Nacitani());
}

eng::Routine NactiScenu_V2::Nacitani() {
    if (nastaveni.spozdeni.aktivni) {
        if (nastaveni.spozdeni.cas > 0) co_await eng::WaitRealSeconds(nastaveni.spozdeni.cas);
        else co_await eng::EndOfFrame{};
    }
    if (!eng::Application::isEditor()) sceny.jedinkrat.debug = false;
    if (nastaveni.panel && PanelManager::instance) {
        nacitani::ZobrazPanel(nastaveni.panel.get());
        // The panel gets the rest of this frame before loading starts; without a panel or its
        // manager there is no such wait.
        co_await eng::EndOfFrame{};
    }
    nacitani::Nacti({sceny.jedinkrat.debug, sceny.jedinkrat.aktivni, sceny.jedinkrat.scena, sceny.postupne.aktivni,
                     sceny.postupne.posledni, &sceny.nactena, &sceny.pridana},
                    name());
}

}  // namespace hra
