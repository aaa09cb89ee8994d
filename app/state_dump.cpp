#include "app/state_dump.h"
#include "app/state_dump_prizpusobeni.h"
#include "app/state_dump_reklamy.h"
#include "app/state_dump_pruvodce.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/Externi/Herni Sluzby/SkoreManagerTabulka.h"
#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/Frameworks/Vypnuti/VypnutiManager.h"
#include "_Skripty/Managery/ScreenshotManager.h"
#include "_Skripty/Managery/TipManager.h"
#include "_Skripty/Panely/SubPanel.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniNahodneChozeni.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniTrasa.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniUtek.h"
#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/VR/Oculus/OculusManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/Ovladani/VR_OvladaniKontrolerNastaveni.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/android_intent.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace app {
namespace {

// Lent from their pools and not destroyed.
int LivePooledObjects() {
    if (!hra::PollSystem::instance) return 0;
    int n = 0;
    for (const auto& o : hra::PollSystem::instance->SeznamPollObjektu()) n += o && !o->VPollu();
    return n;
}

void DumpRun(nlohmann::json& state) {
    state["mode"] = int(hra::Engine::mode);
    hra::Engine* engine = hra::Engine::instance;
    state["muzuStart"] = engine && engine->muzuStart;
    state["startHry"] = engine && engine->startHry;
    state["konecHry"] = engine && engine->konecHry;
    state["skore"] = engine ? engine->skore : 0;
    state["pooledObjects"] = LivePooledObjects();
    state["segments"] = hra::EngineProstredi::instance ? hra::EngineProstredi::instance->PocetSegmentu() : 0;
    state["litatko"] = hra::Engine::soucasneLitatko ? hra::Engine::soucasneLitatko->gameObject().name() : std::string();
    eng::Text* vysledek = engine ? engine->UI.textStatistika.get() : nullptr;
    state["vysledek"] = vysledek ? vysledek->text() : std::string();
}

// The run's counters, the trap effect, the enemies lent out and whether a cannon stands.
void DumpEnemies(nlohmann::json& state) {
    hra::Engine::Statistika st = hra::Engine::instance ? hra::Engine::instance->statistika : hra::Engine::Statistika{};
    state["statistika"] = {{"sbirani", st.sbirani}, {"past", st.past}, {"objekty", st.objekty}, {"enemy", st.enemy},
                           {"deloStrela", st.deloStrela}};
    state["aktivniPast"] = hra::EnginePast::instance ? int(hra::EnginePast::instance->aktivniPast) : 0;
    state["enemies"] = hra::EnemyVytvor::instance ? hra::EnemyVytvor::instance->PocetEnemaku() : 0;
    state["delo"] = hra::Delo::instance != nullptr;
}

// The speed gates of the run: the base speed they raise, gates entered and their sounds.
void DumpSpeedGates(nlohmann::json& state) {
    hra::Litatko* litatko = hra::Engine::soucasneLitatko.get();
    state["rychlostZakladni"] = litatko ? litatko->RychlostLetuZakladni() : 0.f;
    state["brany"] = hra::EngineProstredi::instance ? hra::EngineProstredi::instance->pocetBran : 0;
    state["zrychleni"] = hra::EngineZvuky::instance ? hra::EngineZvuky::instance->zrychleni.prehrano : 0;
}

// The current mode's best-score keeper: its stored best, its result label and its send flag.
void DumpNejlepsiSkore(nlohmann::json& state) {
    hra::Engine* engine = hra::Engine::instance;
    hra::NejlepsiSkoreManager_V2* nsm = engine ? engine->NSM.Pro(hra::Engine::mode) : nullptr;
    eng::Text* text = nsm ? nsm->nejlepsiSkore.dohrano.text.get() : nullptr;
    state["nejlepsiSkore"] = nsm ? nsm->VratNejlepsiSkore() : 0.f;
    state["nejlepsiText"] = text ? text->text() : std::string();
    state["odesli"] = nsm ? eng::Prefs::GetInt(nsm->zapamet.klic + "_odesli") : 0;
}

// Every animator, by its object's name (the first of a name wins): state, normalised time,
// speed, enabled.
void DumpAnimators(nlohmann::json& state) {
    nlohmann::json animators = nlohmann::json::object();
    for (eng::Animator* a : eng::FindObjectsOfType<eng::Animator>(true)) {
        const std::string& jmeno = a->gameObject().name();
        if (animators.contains(jmeno)) continue;
        auto info = a->GetCurrentAnimatorStateInfo(0);
        animators[jmeno] = {std::string(a->CurrentStateName()), info.normalizedTime, a->speed(), a->isActiveAndEnabled()};
    }
    state["animators"] = std::move(animators);
}

// Every named descendant of the current panel (the first of a name wins): active, alpha,
// anchored x and y.
void DumpUiItems(nlohmann::json& state, hra::PanelManager::Panely* panel) {
    nlohmann::json items = nlohmann::json::object();
    auto visit = [&](auto& self, const eng::Transform& t) -> void {
        for (eng::Transform* c : t.children()) {
            const std::string& jmeno = c->gameObject().name();
            if (!jmeno.empty() && !items.contains(jmeno)) {
                eng::Graphic* g = c->GetComponent<eng::Graphic>();
                auto* rt = dynamic_cast<eng::RectTransform*>(c);
                eng::Vector2 p = rt ? rt->anchoredPosition() : eng::Vector2(c->localPosition());
                items[jmeno] = {c->gameObject().activeInHierarchy(), g ? g->GetAlpha() : 1.f, p.x, p.y};
            }
            self(self, *c);
        }
    };
    if (panel && panel->panel) visit(visit, panel->panel->transform());
    state["uiItems"] = std::move(items);
}

// The signed-in player, the launch's deep link, the overlay pause and each shown leaderboard view.
void DumpSluzby(nlohmann::json& state) {
    state["prihlasen"] = hra::HerniSluzbyManager::prihlasen;
    hra::HerniSluzbyManager* hsm = hra::HerniSluzbyManager::instance;
    state["jmenoHrace"] = hsm ? hsm->JmenoHrace() : std::string();
    hra::OculusManager* om = hra::OculusManager::instance;
    state["deepLink"] = om ? om->DeepLinkHodnota() : std::string();
    state["pauznute"] = om && om->pauznute;
    nlohmann::json& views = state["leaderboard"] = nlohmann::json::array();
    for (hra::SkoreManagerTabulka* t : eng::FindObjectsOfType<hra::SkoreManagerTabulka>()) {
        eng::Text* jmena = t->vyplneni.jmeno.text.get();
        if (!jmena || !jmena->gameObject().activeInHierarchy()) continue;
        eng::Text* skore = t->vyplneni.skore.text.get();
        views.push_back({{"tabulka", t->nastaveni.indexTabulky},
                         {"jmena", jmena->text()},
                         {"skore", skore ? skore->text() : std::string()}});
    }
}

// The music playing (collection "null" when stopped), the listener's volume and the graphics step.
void DumpAudioQuality(nlohmann::json& state) {
    hra::HudbaManager* hudba = hra::HudbaManager::instance;
    eng::AudioSource* zdroj = hudba ? hudba->audioSource.get() : nullptr;
    state["music"] = {{"collection", hudba ? hudba->PosledniKolekce() : std::string("null")},
                      {"volume", zdroj ? zdroj->volume() : 0.f},
                      {"pitch", zdroj ? zdroj->pitch() : 1.f},
                      {"playing", zdroj && zdroj->isPlaying()}};
    state["listenerVolume"] = eng::AudioListener::volume();
    hra::KvalitaSystem* kvalita = hra::KvalitaSystem::instance;
    state["quality"] = {{"step", kvalita ? kvalita->StupenGrafiky() : 0},
                        {"level", eng::QualitySettings::GetQualityLevel()},
                        {"fog", eng::RenderSettings::fog()},
                        {"renderScale", eng::QualitySettings::renderScale()},
                        {"antiAliasing", eng::QualitySettings::antiAliasing()}};
}

// A button's or toggle's label is named by its control.
std::string JmenoPopisku(const eng::Text& t) {
    const std::string& jmeno = t.gameObject().name();
    eng::Transform* rodic = t.transform().parent();
    return (jmeno == "Text" || jmeno == "Label") && rodic ? rodic->gameObject().name() : jmeno;
}

// The language and the shown texts of the current panel, by object name.
void DumpLocalisation(nlohmann::json& state) {
    state["language"] = eng::LanguageName(hra::GUILokalizaceManager::soucasnyJazyk);
    nlohmann::json labels = nlohmann::json::object();
    hra::PanelManager* pm = hra::PanelManager::instance;
    hra::PanelManager::Panely* panel = pm ? pm->SoucasnyPanel() : nullptr;
    if (panel && panel->panel)
        for (const eng::Text* t : panel->panel->GetComponentsInChildren<eng::Text>())
            if (!t->text().empty()) labels[JmenoPopisku(*t)] = t->text();
    state["labels"] = std::move(labels);
}

// What the last run start read from the settings controls.
// The missions: the stored state (0 locked, -1 unlocked, 1 completed) and best of each level,
// and the current attempt's result (null until judged).
void DumpMise(nlohmann::json& state) {
    state["hrajuMise"] = hra::EngineMise::hrajuMise ? 1 : 0;
    hra::LevelSystem* ls = hra::LevelSystem::instance;
    state["levelIndex"] = ls ? ls->SoucasnyLevelIndex() : 0;
    nlohmann::json levely = nlohmann::json::array();
    if (ls)
        for (const hra::LevelSystem::Level& l : ls->level)
            levely.push_back({{"jmeno", l.jmeno},
                              {"stav", eng::ProtectedPrefs::GetInt(l.EPP)},
                              {"best", eng::ProtectedPrefs::GetFloat(l.EPP + hra::LevelSystem::EPPpostfixSkore)}});
    state["levely"] = levely;
    hra::LevelSpousteniIngame* ingame = hra::LevelSpousteniIngame::instance;
    std::optional<bool> stav = ingame ? ingame->LevelSplnenStav() : std::nullopt;
    state["levelSplnenStav"] = stav ? nlohmann::json(*stav) : nlohmann::json(nullptr);
}

void DumpSettings(nlohmann::json& state) {
    hra::Engine* engine = hra::Engine::instance;
    state["citlivost"] = engine ? engine->citlivost : 0.f;
    state["obtiznost"] = engine ? engine->obtiznost : 0.f;
    state["invertControl"] = engine ? engine->invertControl : 0.f;
}

std::string ShownText(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string(); }

// The camera's view, the score ladder the cockpit climbs, the cockpit's texts and this
// process's best per mode.
void DumpZebricek(nlohmann::json& state) {
    state["kameraKabina"] = hra::ChovaniKamery::kameraKabina;
    nlohmann::json& ladder = state["ladder"] = nlohmann::json::array();
    if (hra::EngineSkore* s = hra::EngineSkore::instance)
        for (const auto& z : s->TrizenySeznamSkore()) ladder.push_back(nlohmann::json::array({z.jmeno, z.skore}));
    hra::EngineKokpit* k = hra::EngineKokpit::instance;
    state["rung"] = k ? k->indexSoucasnehoSkore : 0;
    state["cockpit"] = {{"speed", k ? ShownText(k->vlastnosti.rychlost) : ""},
                        {"score", k ? ShownText(k->arkady.skore) : ""},
                        {"opponent", k ? ShownText(k->arkady.souper) : ""},
                        {"record", k ? ShownText(k->arkady.textPadlrekord) : ""}};
    nlohmann::json& best = state["bestThisProcess"] = nlohmann::json::object();
    const auto& spusteni = hra::EngineSkore::skoreSpusteni;
    for (int m = 0; m < int(spusteni.size()); ++m) best[hra::Engine::JmenoModu(hra::Engine::Mode(m))] = spusteni[m];
}

// The current panel's shown tab, the quit question, the shown tip, the screenshots written and
// the share intents sent.
void DumpPodpanely(nlohmann::json& state, hra::PanelManager::Panely* panel) {
    hra::SubPanel* sub = panel && panel->panel ? panel->panel->GetComponent<hra::SubPanel>() : nullptr;
    eng::GameObject* zalozka = sub ? sub->Zobrazeny() : nullptr;
    state["subPanel"] = zalozka ? zalozka->name() : std::string();
    state["quitDialog"] = hra::VypnutiManager::instance && hra::VypnutiManager::instance->DialogZobrazen();
    std::string tip;
    for (hra::TipManager* t : eng::FindObjectsOfType<hra::TipManager>())
        if (t->komponenty.text && t->komponenty.text->gameObject().activeInHierarchy()) tip = t->Zobrazeny();
    state["tip"] = tip;
    state["screenshots"] = hra::ScreenshotManager::ulozene;
    nlohmann::json& intents = state["shareIntents"] = nlohmann::json::array();
    for (const eng::AndroidIntent& i : eng::AndroidActivity::startedIntents()) {
        nlohmann::json extras = nlohmann::json::object();
        for (const auto& [k, v] : i.extras) extras[k] = v;
        intents.push_back({{"action", i.action}, {"type", i.type}, {"extras", extras}});
    }
}

// The control scheme (0 undecided, 1 touch, 2 buttons), the gamepad flag and the summed steering.
void DumpOvladani(nlohmann::json& state) {
    hra::KonfigurujJoystickyNastaveni* k = hra::KonfigurujJoystickyNastaveni::instance;
    state["scheme"] = k ? int(k->Ovladani()) : 0;
    state["gamepad"] = k && k->PouzivamGamepad();
    eng::Vector2 v = hra::OvladaniJoystick::instance ? hra::OvladaniJoystick::instance->vysledekJoysticku : eng::Vector2(0);
    state["steering"] = {v.x, v.y};
}

// The rig's reticle and selection: what the player points at and with which hand.
void DumpVRKamera(nlohmann::json& state) {
    hra::VR_Kamera* rig = hra::VR_Kamera::instance;
    const eng::Transform* reticle = rig ? rig->reticle.canvas.get() : nullptr;
    state["reticle"] = reticle && reticle->gameObject().activeInHierarchy() && rig->Kurzor();
    eng::EventSystem* udalosti = eng::EventSystem::current();
    eng::GameObject* vybrane = udalosti ? udalosti->currentSelectedGameObject() : nullptr;
    state["selected"] = vybrane ? vybrane->name() : std::string();
    state["pointingHand"] = rig && rig->KontrolerStranaLeva() ? "left" : "right";
    state["gaze"] = rig && rig->VyberPohledem();
}

// The record type a character runs, "" for none.
std::string JmenoChovani(const hra::NavMesh_Chovani* c) {
    if (dynamic_cast<const hra::NavMesh_ChovaniTrasa*>(c)) return "NavMesh_ChovaniTrasa";
    if (dynamic_cast<const hra::NavMesh_ChovaniNahodneChozeni*>(c)) return "NavMesh_ChovaniNahodneChozeni";
    if (dynamic_cast<const hra::NavMesh_ChovaniUtek*>(c)) return "NavMesh_ChovaniUtek";
    return "";
}

// Every navigation-mesh character and the mesh's size.
void DumpPostavy(nlohmann::json& state) {
    nlohmann::json& postavy = state["postavy"] = nlohmann::json::array();
    for (hra::NavMesh_Postava_V2* p : eng::FindObjectsOfType<hra::NavMesh_Postava_V2>(true)) {
        eng::Vector3 kde = p->transform().position();
        eng::NavMeshAgent* agent = p->agent.navMeshAgent.get();
        postavy.push_back({{"name", p->gameObject().name()},
                           {"position", {kde.x, kde.y, kde.z}},
                           {"chovani", JmenoChovani(p->SoucasneChovani())},
                           {"cil", p->CilNastaven()},
                           {"naLinku", agent && agent->isOnOffMeshLink()},
                           {"ukonceno", p->PohybUkoncen()}});
    }
    eng::NavMeshWorld* nav = eng::World::Current().Find<eng::NavMeshWorld>();
    state["navmesh"] = {{"polygons", nav ? nav->polygonCount() : 0}, {"links", nav ? nav->linkCount() : 0}};
}

// The scene's VR activation, its rig and canvas, and the VR steering.
void DumpVR(nlohmann::json& state) {
    hra::VR_Nastaveni* vr = hra::VR_Nastaveni::instance;
    state["vrInit"] = vr && vr->Init();
    eng::Transform* rig = vr ? vr->InstanceKamera() : nullptr;
    state["vrRig"] = rig ? nlohmann::json(rig->gameObject().name()) : nlohmann::json(nullptr);
    const eng::Canvas* canvas = vr ? vr->canvas.get() : nullptr;
    state["canvas"] = !canvas ? "none" : canvas->renderMode() == eng::RenderMode::WorldSpace ? "WorldSpace" : "ScreenSpaceOverlay";
    hra::VR_Kontroler* k = hra::VR_Kontroler::instance;
    state["vrScheme"] = k ? hra::OvladaniNazev(k->VratKontrolerOvladani()) : "none";
    const eng::Vector3 v = hra::VR_Ovladani::instance ? hra::VR_Ovladani::instance->vysledekJoysticku : eng::Vector3(0.f);
    state["vrSteering"] = {v.x, v.y, v.z};
}

}  // namespace

bool WriteStateDump(const std::string& path) {
    nlohmann::json state;
    state["activeScene"] = eng::SceneManager::GetActiveScene().name;
    state["frameCount"] = eng::Time::frameCount();
    hra::PanelManager* pm = hra::PanelManager::instance;
    hra::PanelManager::Panely* panel = pm ? pm->SoucasnyPanel() : nullptr;
    state["panel"] = panel ? panel->JmenoPanelu() : std::string();
    state["timeScale"] = eng::Time::timeScale();
    state["dialogs"] = int(eng::FindObjectsOfType<hra::DialogOkno>().size());
    DumpRun(state);
    DumpVR(state);
    DumpEnemies(state);
    DumpAnimators(state);
    DumpUiItems(state, panel);
    DumpLocalisation(state);
    DumpSettings(state);
    DumpSpeedGates(state);
    DumpNejlepsiSkore(state);
    DumpSluzby(state);
    DumpMise(state);
    DumpAudioQuality(state);
    DumpZebricek(state);
    DumpPodpanely(state, panel);
    DumpReklamyASluzby(state);
    DumpPostavy(state);
    DumpVRKamera(state);
    DumpOvladani(state);
    DumpPruvodce(state);
    DumpPrizpusobeni(state, panel);
    std::ofstream out(path, std::ios::trunc);
    out << state.dump(2) << '\n';
    if (!out) {
        eng::LogErrorf("State dump \"{}\" cannot be written", path);
        return false;
    }
    return true;
}

}  // namespace app
