/*
 * Turns one stored level state into the look and behaviour of its menu button. The menu's pass
 * calls NastavStavTlacitka, which draws the state and raises the flags that Proved later checks. A
 * press on a playable button makes its level current, lets an in-game component in the same scene
 * set up, and then shows a panel or loads a scene. A press on a locked one only opens the dialog.
 */
#include "_Skripty/Level/LevelSpousteni_V2.h"

#include <cmath>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/core/scene.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {
namespace {

constexpr const char* kKlicPrvniNacteni = "prvniNacteniLM";

PanelManager* ScenyPanelManager() { return eng::FindObjectOfType<PanelManager>(); }

}  // namespace

// The button's last entry in the menu's list wins. Without a menu or an entry the result is 0,
// unlike LevelManager::IndexTlacitka, which gives the first entry or -1.
int LevelSpousteni_V2::LevelSystemIndex() const {
    LevelManager* lm = LevelManager::instance;
    if (!lm) return 0;
    int index = 0;
    for (int i = 0; i < int(lm->level.size()); ++i)
        if (lm->level[i].levelSpousteni.get() == this) index = i;
    return index;
}

std::string LevelSpousteni_V2::LevelSystemJmeno() const {
    LevelSystem* ls = LevelSystem::instance;
    int i = LevelSystemIndex();
    return ls && i < int(ls->level.size()) ? ls->level[i].jmeno : std::string();
}

void LevelSpousteni_V2::Start() {
    if (!jmenoLevelu.aktivni || !jmenoLevelu.text) return;
    std::string jmeno = LevelSystemJmeno();
    jmenoLevelu.text->SetText(GUILokalizaceText::Preloz(jmenoLevelu.lokalizace.get(), jmeno));
}

std::string LevelSpousteni_V2::TextSkore(float best) {
    // Written as a negation so that NaN gives an empty text too, as zero and negative scores do.
    if (!(best > 0)) return "";
    // Cuts to one decimal instead of rounding, so 12.78 becomes 127.8, then 127, and shows as
    // 12.7.
    return eng::ToString(std::trunc(best * 10) / 10);
}

void LevelSpousteni_V2::NastavGrafikuTlacitka(bool nastav, const TypLeveluNastaveni& t) {
    if (t.grafika) t.grafika->SetActive(nastav);
    // An entry that does not match leaves the colour alone, so it cannot overwrite the one set by
    // a matching entry.
    if (!nastav) return;
    eng::Graphic* g = t.komponenta ? t.komponenta.get() : GetComponent<eng::Image>();
    if (g) g->SetColor(t.barva);
}

void LevelSpousteni_V2::Zpruhledni(float alfa) {
    for (eng::Graphic* g : gameObject().GetComponentsInChildren<eng::Graphic>(true)) {
        eng::Color c = g->color();
        c.a = alfa;
        g->SetColor(c);
    }
}

// Returns the state as shown, which the caller passes in for the next button. Stored states 1, 0,
// 0 come out as 1, -1, 0: the second opens because the first is completed, while the third follows
// a merely open level and stays locked.
int LevelSpousteni_V2::NastavStavTlacitka(int predchoziStav) {
    LevelSystem* ls = LevelSystem::instance;
    int index = LevelSystemIndex();
    if (!ls || index >= int(ls->level.size())) return predchoziStav;
    const LevelSystem::Level& level = ls->level[index];
    for (const TypLeveluNastaveni& t : typ) {
        NastavGrafikuTlacitka(!t.typ.empty() && t.typ == level.typ, t);
        NastavGrafikuTlacitka(!t.jmeno.empty() && level.jmeno.find(t.jmeno) != std::string::npos, t);
    }
    int stav = eng::ProtectedPrefs::GetInt(level.EPP);
    // Changes the display and the flag below, not the stored key.
    if (stav == 0 && predchoziStav == 1) stav = -1;
    auto ukaz = [](const eng::Ref<eng::GameObject>& o, bool s) {
        if (o) o->SetActive(s);
    };
    if (stav == -1) {
        ukaz(status.splneno, false);
        ukaz(status.zamceno.grafika, false);
        levelOdemcen_ = true;
    } else if (stav == 0) {
        ukaz(status.splneno, false);
        ukaz(status.zamceno.grafika, true);
        if (status.zamceno.pruhlednost.aktivni) Zpruhledni(status.zamceno.pruhlednost.hodnota);
    } else if (stav == 1) {
        ukaz(status.splneno, true);
        ukaz(status.zamceno.grafika, false);
        levelSplnen_ = true;
    }
    if (komponenty.skore) komponenty.skore->SetText(TextSkore(level.DosazeneSkore()));
    return stav;
}

void LevelSpousteni_V2::Proved() {
    if (levelSplnen_ || levelOdemcen_) StartRoutine(Akce());
    else if (LevelSystem::instance) LevelSystem::instance->LevelZamcenDialog();
}

eng::Routine LevelSpousteni_V2::Akce() {
    LevelManager* lm = LevelManager::instance;
    LevelSystem* ls = LevelSystem::instance;
    // A button missing from the menu's list gives -1 and leaves the current level as it was.
    int index = lm ? lm->IndexTlacitka(this) : -1;
    if (ls && index >= 0) {
        ls->SetSoucasnyLevelIndex(index);
        if (LevelSystem::Level* l = ls->SoucasnyLevel()) eng::Logf("LS Nastavuji soucasny level: {}", l->jmeno);
    }
    // Comes after the level is chosen, because the set-up counts the attempt for the current
    // level. Null is passed so that it does not wait for the menu, and the action goes on once the
    // set-up has ended.
    if (LevelSpousteniIngame* ingame = LevelSpousteniIngame::instance) {
        eng::RoutineHandle h = ingame->StartRoutine(ingame->NastaveniLevelu(nullptr));
        co_await eng::WaitWhile([h] { return h.Running(); });
    }
    co_await eng::WaitRealSeconds(provadeni.cas);
    provadeni.metody.Invoke();
    using A = ProvadeniNastaveni::Akce;
    if (provadeni.akce == A::Nic) eng::Logf("LS: Nic nedelam");
    else if (provadeni.akce == A::ZobrazPanel) {
        if (PanelManager* pm = ScenyPanelManager()) pm->ZobrazPanel(provadeni.panel.get());
    } else NactiLevel();
}

void LevelSpousteni_V2::NactiLevel() {
    LevelManager* lm = LevelManager::instance;
    PanelManager* pm = ScenyPanelManager();
    if (lm && lm->loadingPanel && pm) pm->ZobrazPanel(lm->loadingPanel.get());
    if (lm) lm->debug.ignorujPrvniNacteniScena = false;
    // The first level start can lead to another scene, once only, as the stored key shows. In VR
    // this needs prvniNacteni.VR; when that is off, the chosen level loads and the key stays
    // unwritten, so the detour is still due for a later start without VR.
    bool presmeruj = lm && lm->prvniNacteni.aktivni && eng::Prefs::GetInt(kKlicPrvniNacteni, 0) == 0 &&
                     !lm->debug.ignorujPrvniNacteniScena && (!VR_System::MamVR() || lm->prvniNacteni.VR);
    if (presmeruj) {
        eng::Prefs::SetInt(kKlicPrvniNacteni, 1);
        eng::SceneManager::LoadScene(lm->prvniNacteni.scena);
        return;
    }
    // Konkretni loads the scene named on the button; otherwise the level's own name serves as the
    // scene name.
    bool konkretni = provadeni.nactiLevel == ProvadeniNastaveni::NactiLevelTyp::Konkretni;
    eng::SceneManager::LoadScene(konkretni ? provadeni.jmeno : LevelSystemJmeno());
}

}  // namespace hra
