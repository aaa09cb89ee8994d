/*
 * Carries a level attempt from set-up through its result to the next scene. NastaveniLevelu
 * prepares the attempt, LevelSplnen or LevelNebylSplnen judges it, and the result screen then
 * moves on, restarts or returns to the menu. A completion is written to the level's protected key,
 * where the menu's next pass finds it. The current level is held by LevelSystem, so moving on
 * means changing its index before loading. The static restartDalsiVolej survives the scene load
 * and tells the next Awake to set the level up by itself.
 */
#include "_Skripty/Level/LevelSpousteniIngame.h"

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Panely/PanelManager.h"
#include "engine/core/scene.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

constexpr const char* kUdalost = "Level Manager";

}  // namespace

// Without a level menu in the scene the set-up starts at once. With one, it is normally left to
// the pressed button, which runs NastaveniLevelu itself; only after a restart or a level change
// does the flag make Awake do it, and the flag is used up here.
void LevelSpousteniIngame::Awake() {
    instance = this;
    levelManager_ = GetComponent<LevelManager>();
    if (!levelManager_) levelManager_ = eng::FindObjectOfType<LevelManager>(true);
    if (levelManager_) {
        if (!restartDalsiVolej) return;
        restartDalsiVolej = false;
        eng::Logf("LSI: Tlacitko ve scene");
    }
    Init(levelManager_);
}

void LevelSpousteniIngame::Init(LevelManager* lm) {
    // An empty state means not judged yet, so until a result arrives DalsiLevelNeboRestart
    // restarts.
    levelSplnenStav_.reset();
    StartRoutine(NastaveniLevelu(lm));
}

eng::Routine LevelSpousteniIngame::NastaveniLevelu(LevelManager* lm) {
    LevelSystem* ls = LevelSystem::instance;
    if (!ls) co_return;
    if (!panely.panelManager) panely.panelManager = eng::FindObjectOfType<PanelManager>(true);
    // A button press passes null here and so does not wait for the menu.
    if (lm) co_await eng::WaitUntil([lm] { return lm->init; });
    metody.init.Invoke();
    if (levelManager_) {
        LevelManager* menu = levelManager_;
        // The label waits in a routine of its own, so this one is not held up. The pointers are
        // passed as parameters because the coroutine keeps its own copies of those, while captures
        // would be gone with the temporary lambda.
        StartRoutine([](LevelManager* m, LevelSpousteniIngame* self) -> eng::Routine {
            co_await eng::WaitUntil([m] { return m->init; });
            self->NastavPopisekPreskoceni();
        }(menu, this));
    } else {
        NastavPopisekPreskoceni();
    }
    // Attempts are counted only until the first completion is recorded. Two failed attempts and a
    // successful third leave the counter at 3, and later replays do not change it.
    if (LevelSystem::Level* l = ls->SoucasnyLevel(); l && eng::Prefs::GetInt(AnalytikaLevelSplnenKlic(l->jmeno), 0) != 1) {
        std::string klic = AnalytikaPocitadloKlic(l->jmeno);
        eng::Prefs::SetInt(klic, eng::Prefs::GetInt(klic, 0) + 1);
    }
    co_await eng::NextFrame{};
}

void LevelSpousteniIngame::NastavGrafikuMet(float skoreProMetu) {
    LevelSystem* ls = LevelSystem::instance;
    if (LevelSystem::Level* l = ls ? ls->SoucasnyLevel() : nullptr) LevelSystem::NastavGrafikuMet(*l, skoreProMetu, mety, false);
}

// The score only drives the goal graphics; it is not stored here.
void LevelSpousteniIngame::LevelSplnen(float skoreProMetu) {
    NastavGrafikuMet(skoreProMetu);
    LevelSplnen();
}

void LevelSpousteniIngame::LevelSplnen() {
    LevelSystem* ls = LevelSystem::instance;
    LevelSystem::Level* l = ls ? ls->SoucasnyLevel() : nullptr;
    if (!l) return;
    levelSplnenStav_ = true;
    // Stored before the panel and the event, so whatever they trigger already reads the level as
    // completed.
    eng::ProtectedPrefs::SetInt(l->EPP, 1);
    PosliAnalytikuSplneni(l->jmeno);
    eng::Logf("LevelIngame: Level splnen ({})", l->jmeno);
    LevelSystem::Level* dalsi = ls->DalsiLevel();
    // Only a locked level is opened, so a next level that is already completed is not set back to
    // -1.
    if (eng::ProtectedPrefs::GetInt(dalsi->EPP) == 0) {
        eng::ProtectedPrefs::SetInt(dalsi->EPP, -1);
        eng::Logf("LevelIngame: Odemykam dalsi level ({})", dalsi->jmeno);
    }
    if (panely.levelSplnen.panel && panely.panelManager)
        panely.panelManager->ZobrazPanel(panely.levelSplnen.panel.get(), panely.levelSplnen.cas);
    // Runs after the unlock above, otherwise the label would still show the lock.
    NastavPopisekPreskoceni();
    metody.levelSplnen.Invoke();
}

void LevelSpousteniIngame::LevelNebylSplnen(float skoreProMetu) {
    NastavGrafikuMet(skoreProMetu);
    LevelNebylSplnen();
}

// Nothing is written to the level's key, so failing a replay does not take away an earlier
// completion.
void LevelSpousteniIngame::LevelNebylSplnen() {
    LevelSystem* ls = LevelSystem::instance;
    LevelSystem::Level* l = ls ? ls->SoucasnyLevel() : nullptr;
    if (!l) return;
    levelSplnenStav_ = false;
    eng::Logf("LevelIngame: Level nebyl splnen ({})", l->jmeno);
    if (OzmoAnalyticsManager* a = OzmoAnalyticsManager::instance) a->Udalost(kUdalost, "Level Nebyl Splnen", l->jmeno);
    if (panely.levelNebylSplnen.panel && panely.panelManager)
        panely.panelManager->ZobrazPanel(panely.levelNebylSplnen.panel.get(), panely.levelNebylSplnen.cas);
    NastavPopisekPreskoceni();
    metody.levelNebylSplnen.Invoke();
}

// Written also without an analytics manager, so a completion is reported at most once.
void LevelSpousteniIngame::PosliAnalytikuSplneni(const std::string& jmeno) {
    std::string klic = AnalytikaLevelSplnenKlic(jmeno);
    if (eng::Prefs::GetInt(klic, 0) == 1) return;
    eng::Prefs::SetInt(klic, 1);
    OzmoAnalyticsManager* a = OzmoAnalyticsManager::instance;
    if (!a) return;
    a->Udalost(kUdalost, "Level Splnen", jmeno);
    a->Udalost("Level Manager - Pocet Pokusu", jmeno, eng::Prefs::GetInt(AnalytikaPocitadloKlic(jmeno), 0));
}

void LevelSpousteniIngame::DalsiLevelNeboRestart() {
    // An empty optional does not equal true, so an attempt without a result takes the restart
    // branch, just like a failed one.
    if (levelSplnenStav_ == true) DalsiLevel(false);
    else RestartLevelu();
}

// With bezReklamy a locked next level is opened and started; without it a locked level only brings
// up the dialog. The last level leads to the menu in both cases.
void LevelSpousteniIngame::DalsiLevel(bool bezReklamy) {
    LevelSystem* ls = LevelSystem::instance;
    if (!ls || !ls->SoucasnyLevel()) return;
    if (ls->PosledniLevel()) {
        eng::Logf("LevelIngame: Posledni level, vracim se do menu");
        DoMenu();
        return;
    }
    LevelSystem::Level* dalsi = ls->DalsiLevel();
    eng::Logf("LevelIngame: Dalsi level bude: {}", dalsi->jmeno);
    if (bezReklamy) {
        eng::Logf("LevelIngame: Reklama potlacena, odemykam a spoustim ...");
        if (DalsiLevelZamcen()) eng::ProtectedPrefs::SetInt(dalsi->EPP, -1);
    } else if (!DalsiLevelZamcen()) {
        eng::Logf("LevelIngame: Level odemknut, spoustim ...");
    } else {
        ls->LevelZamcenDialog();
        return;
    }
    SpustDalsiLevel();
}

// Without a level system or a next level the answer is false, that is, not locked.
bool LevelSpousteniIngame::DalsiLevelZamcen() const {
    LevelSystem* ls = LevelSystem::instance;
    LevelSystem::Level* dalsi = ls ? ls->DalsiLevel() : nullptr;
    return dalsi && eng::ProtectedPrefs::GetInt(dalsi->EPP) == 0;
}

std::string LevelSpousteniIngame::JmenoNacitaneSceny() const {
    LevelSystem* ls = LevelSystem::instance;
    LevelSystem::Level* l = ls ? ls->SoucasnyLevel() : nullptr;
    if (!l) return "";
    using T = DalsiPredchoziLevel::TypJineSceny;
    if (dalsiPredchoziLevel.jinaScena == T::Jmeno) return l->jmeno;
    if (dalsiPredchoziLevel.jinaScena == T::Typ) return l->typ;
    return "";
}

void LevelSpousteniIngame::PrejdiNaLevel(int krok) {
    LevelSystem* ls = LevelSystem::instance;
    if (!ls) return;
    // The index moves first because JmenoNacitaneSceny reads the current level, which must already
    // be the target.
    ls->SetSoucasnyLevelIndex(ls->SoucasnyLevelIndex() + krok);
    restartDalsiVolej = true;
    if (dalsiPredchoziLevel.akce == DalsiPredchoziLevel::TypSpousteni::StejnaScena) {
        RestartLevelu();
    } else {
        if (dalsiPredchoziLevel.loadingGUIJinaScena) LoadingGUI();
        // If the scene cannot be loaded, the player is taken to the menu.
        if (!eng::SceneManager::LoadScene(JmenoNacitaneSceny())) DoMenu();
    }
    ZavriDialogy();
}

// With provedRestart off no scene is loaded and the bound event has to do the restart; the flag
// then stays set until an Awake uses it.
void LevelSpousteniIngame::RestartLevelu() {
    restartDalsiVolej = true;
    if (restartLevel.loadingGUI) LoadingGUI();
    restartLevel.metoda.Invoke();
    if (restartLevel.provedRestart) eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
    ZavriDialogy();
}

void LevelSpousteniIngame::DoMenu() {
    LevelSystem* ls = LevelSystem::instance;
    if (!ls) return;
    // LevelManager::Pass reads this flag to raise its return-to-menu event, so it is set before
    // the menu scene or panel is requested.
    ls->SetDoMenu(true);
    LevelSystem::Level* l = ls->SoucasnyLevel();
    if (l && !ls->PosledniLevel() && OzmoAnalyticsManager::instance)
        OzmoAnalyticsManager::instance->Udalost(kUdalost, "Navrat do Menu", l->jmeno);
    if (menu.loadingGUI) LoadingGUI();
    menu.metoda.Invoke();
    if (menu.akce == Menu::TypDohrani::ZmenPanel && panely.panelManager) panely.panelManager->ZobrazPanel(menu.panel);
    else if (menu.akce == Menu::TypDohrani::ZmenScenu) eng::SceneManager::LoadScene(menu.scena);
    ZavriDialogy();
}

void LevelSpousteniIngame::LoadingGUI() {
    if (panely.loadingPanel && panely.panelManager) panely.panelManager->ZobrazPanel(panely.loadingPanel.get());
}

void LevelSpousteniIngame::ZavriDialogy() {
    if (DialogManager::instance) DialogManager::instance->SchovejDialogyOkamzite();
}

void LevelSpousteniIngame::NastavViditelnost(const std::vector<eng::Ref<eng::GameObject>>& objekty, bool stav) {
    // All four groups are hidden before one is shown, so an object listed in two groups still ends
    // up visible when its group is chosen.
    const auto& p = dalsiPredchoziLevel.preskoceniPopisek;
    for (const auto* skupina : {&p.dalsi, &p.posledni, &p.odemkniReklamou, &p.zamek})
        for (const auto& o : *skupina)
            if (o) o->SetActive(false);
    for (const auto& o : objekty)
        if (o) o->SetActive(stav);
}

void LevelSpousteniIngame::NastavPopisekPreskoceni() {
    LevelSystem* ls = LevelSystem::instance;
    if (!ls || !ls->SoucasnyLevel()) return;
    const auto& p = dalsiPredchoziLevel.preskoceniPopisek;
    // With no objects for the last level, the choice falls through to the lock or next label.
    if (!p.posledni.empty() && ls->PosledniLevel()) {
        NastavViditelnost(p.posledni, true);
        eng::Logf("LSI: Popisek posledni level");
        return;
    }
    NastavViditelnost(DalsiLevelZamcen() ? p.zamek : p.dalsi, true);
    eng::Logf("LSI: Popisek dalsi zamcen");
}

void LevelMety::ManualniAktualizace() {
    LevelSystem* ls = LevelSystem::instance;
    LevelSystem::Level* l = ls ? ls->SoucasnyLevel() : nullptr;
    // Zero is a valid score, so a separate flag tells it from no score at all, and nothing is
    // drawn before the first one is set.
    if (skoreNastaveno_ && l) LevelSystem::NastavGrafikuMet(*l, skoreProMetu_, mety, false);
}

}  // namespace hra
