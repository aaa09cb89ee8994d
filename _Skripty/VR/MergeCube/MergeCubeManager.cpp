/*
 * Turns the tracker's reports into found and lost transitions and keeps the panels in step with
 * them. IsTracking drops repeats, and SetNalezeno stores the state and runs Najdeno or Ztraceno,
 * which create or destroy the objects on the cube and fire the events. Apart from that, the
 * routine TestujZtraceni polls the same nalezeno flag and swaps panels, with ztracenoPanel
 * recording that it put the lost panel up. Start hooks that routine's start and stop to the panels
 * listed in aktivace and deaktivace.
 */
#include "_Skripty/VR/MergeCube/MergeCubeManager.h"

#include <cmath>

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Tutorial/_OLD/TutorialManager.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

constexpr const char* kNalezeniJednou = "MergeCube_nalezeniJednou";

bool MaPosluchace(const eng::Event<>& e) { return e.listenerCount() + e.sceneListenerCount() > 0; }

// Empty when there is no panel manager or no current panel.
std::string SoucasnyPanel() {
    PanelManager* pm = PanelManager::instance;
    PanelManager::Panely* p = pm ? pm->SoucasnyPanel() : nullptr;
    return p ? p->JmenoPanelu() : std::string();
}

void Zobraz(const std::string& panel) {
    if (PanelManager::instance) PanelManager::instance->ZobrazPanel(panel);
}

}  // namespace

void MergeCubeManager::Awake() {
    instance = this;
    tr_ = &transform();
}

void MergeCubeManager::OnDestroy() {
    // A newer manager may already have taken the slot in its Awake; it must not be cleared by the
    // old one.
    if (instance == this) instance = nullptr;
}

void MergeCubeManager::Start() {
    Init();
    PanelManager* pm = PanelManager::instance;
    if (!pm) return;
    for (const std::string& p : nalezeniZtraceni.panel.aktivace) pm->NastavMetoduPriZobrazeni(p, [this] { ZtraceniPanelStart(); }, true);
    for (const std::string& p : nalezeniZtraceni.panel.deaktivace) pm->NastavMetoduPriZobrazeni(p, [this] { ZtraceniPanelStop(); }, true);
}

void MergeCubeManager::Init() {
    // Called directly because nalezeno is false by default and IsTracking(false) would be dropped
    // as a repeat. Listeners of metodaZtraceni therefore get one call at start, before any cube
    // was seen.
    SetNalezeno(false);
    if (deaktivuj.canvas && VR_Nastaveni::instance && VR_Nastaveni::instance->canvas) VR_Nastaveni::instance->canvas->SetEnabled(false);
    if (deaktivuj.panelManager && PanelManager::instance) PanelManager::instance->SetEnabled(false);
    StartRoutine(Baterka());
}

eng::Routine MergeCubeManager::Baterka() { co_await eng::NextFrame{}; }

// Starting from false, the reports true, true, false give one Najdeno and one Ztraceno.
void MergeCubeManager::IsTracking(bool isTracking) {
    if (isTracking != nalezeno) SetNalezeno(isTracking);
}

void MergeCubeManager::SetNalezeno(bool stav) {
    // Set before the hooks run, so a listener that asks Nalezeno() gets the new state.
    nalezeno = stav;
    if (stav) Najdeno();
    else Ztraceno();
}

void MergeCubeManager::Najdeno() {
    std::vector<eng::Ref<eng::GameObject>>& vytvorene = nalezeniZtraceni.Vytvorene();
    // Drops the references without destroying anything; Ztraceno is what destroys the previous
    // objects.
    vytvorene.clear();
    eng::Transform* cil = MultiTargetNastaveni::Instance.get();
    for (const eng::Ref<eng::GameObject>& o : nalezeniZtraceni.objekty)
        if (o) vytvorene.emplace_back(eng::Instantiate(*o, cil));
    metodaNalezeni.Invoke();
    // The stored mark makes this event fire once across runs of the game: the first find writes 1
    // and invokes, a find in a later run just removes the listeners. With no listener the mark is
    // not written, so the one time is not used up.
    if (MaPosluchace(metodaNalezeniJednou)) {
        if (eng::Prefs::GetInt(kNalezeniJednou) != 1) {
            eng::Prefs::SetInt(kNalezeniJednou, 1);
            metodaNalezeniJednou.Invoke();
        }
        metodaNalezeniJednou.RemoveAllListeners();
    }
    eng::Log("MCM: Nalezeno");
}

void MergeCubeManager::Ztraceno() {
    for (eng::Ref<eng::GameObject>& o : nalezeniZtraceni.Vytvorene())
        if (o) eng::Destroy(o.get());
    nalezeniZtraceni.Vytvorene().clear();
    metodaZtraceni.Invoke();
    eng::Log("MCM: Ztraceno");
}

void MergeCubeManager::ZtraceniPanelStart() {
    // By default "Ingame" is both the found panel and an activating one, so the watcher's own
    // Zobraz can lead back here; the Running test keeps it to one watcher.
    if (!VR_System::MamMergeCube() || testujZtraceniPanel.Running()) return;
    eng::Log("MCM: Zapinam testovani ztraceni");
    testujZtraceniPanel = StartRoutine(TestujZtraceni());
}

// The lost panel's flag goes with the routine: left set, a later loss would never show it.
void MergeCubeManager::ZtraceniPanelStop() {
    if (!VR_System::MamMergeCube()) return;
    eng::Log("MCM: Vypinam testovani ztraceni");
    StopRoutine(testujZtraceniPanel);
    ztracenoPanel = false;
    // With the watcher stopped nothing else here would take the lost panel down.
    if (SoucasnyPanel() == nalezeniZtraceni.panel.ztraceni) Zobraz(nalezeniZtraceni.panel.nalezeni);
}

eng::Routine MergeCubeManager::TestujZtraceni() {
    // A tutorial still up keeps the lost panel away; one that goes with its scene waits no more.
    const eng::Ref<TutorialManager> tutorial = eng::FindObjectOfType<TutorialManager>();
    // The routine's frame keeps the reference alive across waits, and the condition tests it anew
    // through the pointer.
    const eng::Ref<TutorialManager>* t = &tutorial;
    if (tutorial) co_await eng::WaitUntil([t] { return !*t || (*t)->TutorialOpusten(); });
    const NalezeniZtraceni::Panel& panel = nalezeniZtraceni.panel;
    for (;;) {
        // Acts when the two flags disagree with the screen. On a loss the lost panel is shown once
        // and ztracenoPanel set, further lost frames do nothing, and the next find shows the found
        // panel and clears it.
        if (nalezeno && ztracenoPanel) {
            Zobraz(panel.nalezeni);
            ztracenoPanel = false;
            eng::Logf("MCM: Zobrazuji predchozi panel [ {} ]", panel.nalezeni);
        } else if (!nalezeno && !ztracenoPanel) {
            Zobraz(panel.ztraceni);
            ztracenoPanel = true;
            eng::Logf("MCM: Zobrazuji ztraceno panel [ {} ]", panel.ztraceni);
        }
        co_await eng::NextFrame{};
    }
}

void MergeCubeManager::Recenter() {
    eng::Transform* kamera = VR_Kamera::instance ? VR_Kamera::instance->KameraTransform() : nullptr;
    if (!gyroOffset || !kamera) return;
    const eng::Vector3 f = kamera->forward();
    const eng::Vector3 rovina{f.x, 0, f.z};
    // Angle has no sign, so the side comes from f.x below. A camera facing (-1, 0, 0) gives 90,
    // turned to -90, and an offset yaw of 10 becomes 100. Looking straight up or down leaves no
    // heading, and 0 changes nothing.
    float uhel = eng::Magnitude(rovina) < 1e-15f ? 0.f : eng::Angle(eng::Vector3(0, 0, 1), rovina);
    if (f.x < 0) uhel = -uhel;
    eng::Vector3 e = gyroOffset->localEulerAngles();
    gyroOffset->SetLocalEulerAngles({e.x, e.y - uhel, e.z});
}

}  // namespace hra
