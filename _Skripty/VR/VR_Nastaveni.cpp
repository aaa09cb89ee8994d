/*
 * Start raises a black cover and then takes one of two branches: Aktivace builds the headset rig
 * and lays out the canvas, Deaktivace brings back the ordinary picture. Both start
 * VRSettingsNastaveni, a routine that spreads the XR work of the current mode over several frames
 * and lowers the cover when it is done. The rig transform in instanceKamera_ is the shared state:
 * InstancujObjekty must set it before the layout, the recentring and the following can use it.
 * After activation init_ lets the per-frame updates copy the background colour and move the rig.
 */
#include "_Skripty/VR/VR_Nastaveni.h"

#include <cmath>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/Transform/NastavPolohu.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_DontDestroy.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "engine/render/screen.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "engine/xr/vendor_runtime.h"

namespace hra {
namespace {

using VR = VR_System::VR;

// For a template "Rig" the name "Rig(Clone)" is tried first, so a copy made earlier wins over an
// object with the plain name.
eng::GameObject* NajdiPodleJmena(const std::string& jmeno) {
    if (eng::GameObject* klon = eng::GameObject::Find(jmeno + "(Clone)")) return klon;
    return eng::GameObject::Find(jmeno);
}

// A kept object by the template's name, else a new root copy.
eng::GameObject* NajdiNeboVytvor(const eng::GameObject& sablona, bool& vytvoren) {
    // vytvoren is true just for a new copy; InstancujObjekty uses it to leave a kept rig where it
    // stands.
    eng::GameObject* nalezeny = NajdiPodleJmena(sablona.name());
    vytvoren = !nalezeny;
    return nalezeny ? nalezeny : eng::Instantiate(sablona);
}

bool Je(VR mode, std::initializer_list<VR> modes) {
    for (VR m : modes)
        if (mode == m) return true;
    return false;
}

}  // namespace

VR_Kamera* VR_Nastaveni::Rig() const {
    if (!instanceKamera_) return nullptr;
    if (!rig_ || &rig_->gameObject() != &instanceKamera_->gameObject())
        rig_ = instanceKamera_->gameObject().GetComponent<VR_Kamera>();
    // The cast holds because rig_ is assigned only above, from a VR_Kamera lookup. A rig without
    // that component gives null and is searched again on the next call.
    return static_cast<VR_Kamera*>(rig_.get());
}

void VR_Nastaveni::Start() {
    // An assigned kamera wins over the tag, and the tag "<off>" turns the search off.
    if (!kamera && tagKamera != "<off>") kamera = eng::GameObject::FindWithTag(tagKamera);
    if (kamera) kameraKomponenta_ = kamera->GetComponent<eng::Camera>();
    ObrazovkaVypni();
    if (VR_System::MamVR()) Aktivace();
    else Deaktivace();
}

void VR_Nastaveni::ObrazovkaVypni() {
    eng::GameObject* cerna = eng::GameObject::Create("KameraVRCerna");
    auto* c = cerna->AddComponent<eng::Camera>();
    // The high depth draws this camera after those with a lower one, and the empty culling mask
    // keeps objects out of it, so it contributes nothing but black.
    c->SetDepth(100);
    c->SetClearFlags(eng::CameraClearFlags::SolidColor);
    c->SetBackgroundColor({0, 0, 0, 1});
    c->SetCullingMask(0);
    kameraCernaGO_ = cerna;
    if (canvas) canvas->SetEnabled(false);
}

void VR_Nastaveni::ObrazovkaZapni() {
    if (kameraCernaGO_) eng::Destroy(kameraCernaGO_.get());
    if (canvas) canvas->SetEnabled(true);
}

void VR_Nastaveni::Aktivace() {
    if (PlatformyManager::MamTV()) {
        eng::Log("VR: Nemuze byt aktivovano na TV!");
        // A TV shows the ordinary picture rather than the cover for ever.
        Deaktivace();
        return;
    }
    if (!sledovani.objekt && sledovani.tag != "<off>")
        if (eng::GameObject* go = eng::GameObject::FindWithTag(sledovani.tag)) sledovani.objekt = &go->transform();
    // The scene camera is switched off, not destroyed: Update still reads its background colour
    // through kameraKomponenta_, and Deaktivace can switch it on again.
    if (kamera) kamera->SetActive(false);
    InstancujObjekty();
    // With sledovani.parent the rig is attached once here and moves with its parent; Sleduj then
    // returns early.
    if (sledovani.parent && instanceKamera_ && sledovani.objekt) instanceKamera_->SetParent(sledovani.objekt.get(), false);
    // The removal has to be immediate. If it were deferred, GetComponent would keep returning the
    // same module and the loop would not end.
    if ((VR_System::MamVR(VR::GoogleVRTlacitkove) || VR_System::MamVR(VR::KvortaVRTlacitkove)) && eventSystem) {
        // Screen touches no longer act on the interface; selection goes through the rig.
        while (auto* modul = eventSystem->GetComponent<eng::BaseInputModule>()) eng::DestroyImmediate(modul);
    }
    if (VROvladani && Rig()) VROvladani->SetGyroObjekt(Rig()->KameraTransform());
    // The layout and the dialog canvas are placed by the rig, so it stands where it will follow.
    Sleduj();
    NastavVRGuiIndex(indexDefaultniGuiPozice);
    eng::Screen::SetSleepTimeout(eng::Screen::NeverSleep);
    eng::Screen::SetBrightness(1);
    StartRoutine(VRSettingsNastaveni(true));
    // Must come after NastavVRGuiIndex, since it copies the render mode, size and placement the
    // canvas has just received. Later layout changes are not passed on to the dialog canvas.
    KopirujDoDialogu();
    init_ = true;
    eng::Log("VR Nastaveni: Aktivuji");
}

void VR_Nastaveni::KopirujDoDialogu() {
    eng::Canvas* dialog = DialogManager::instance ? DialogManager::instance->canvas.get() : nullptr;
    if (!canvas || !dialog) return;
    dialog->SetRenderMode(canvas->renderMode());
    eng::RectTransform* od = canvas->rectTransform();
    eng::RectTransform* kam = dialog->rectTransform();
    if (!od || !kam) return;
    kam->SetAnchoredPosition3D(od->anchoredPosition3D());
    kam->SetSizeDelta(od->sizeDelta());
    kam->SetLocalScale(od->localScale());
    // Facing the player as the canvas does, so a window on it is not skewed.
    kam->SetLocalRotation(od->localRotation());
}

// The first matching record wins, and a record with no types matches every mode, so it belongs at
// the end. With the records {OculusQuest}, {}, {PicoVR} and PicoVR active the result is 1, not 2.
// Without a match the result is 0, which is a valid index only because InstancujObjekty rejects an
// empty list first.
int VR_Nastaveni::VratIndexAktivniVR() const {
    for (std::size_t i = 0; i < VRKomponenty.size(); ++i) {
        const auto& typy = VRKomponenty[i].typVR;
        if (typy.empty()) return int(i);
        for (VR t : typy)
            if (VR_System::MamVR(t)) return int(i);
    }
    eng::Logf("<color=red>VR Nastaveni: Hledany typ nebyl nalezen! </color> [ {} ]", VRNazev(VR_System::VratVR()));
    return 0;
}

void VR_Nastaveni::InstancujObjekty() {
    if (VRKomponenty.empty()) return;
    const VRKomponentyTyp& zaznam = VRKomponenty[std::size_t(VratIndexAktivniVR())];
    bool vytvoren = false;
    for (const auto& sablona : zaznam.ostatni)
        if (sablona) NajdiNeboVytvor(*sablona, vytvoren);
    // Without a camera template instanceKamera_ is not set here, and Rig() stays null if it was
    // null before; the callers check for that.
    if (!zaznam.kameraSystem) return;
    eng::GameObject* rig = NajdiNeboVytvor(*zaznam.kameraSystem, vytvoren);
    instanceKamera_ = &rig->transform();
    // A kept rig retains its position; only a new copy is moved to the starting place.
    if (!vytvoren || !VRTransformace.aktivni) return;
    // Unlike the tag in sledovani, this one is searched even when objekt is already assigned, and
    // the object found replaces it. The position of objekt then overrides the configured pozice.
    if (!VRTransformace.tag.empty())
        if (eng::GameObject* go = eng::GameObject::FindWithTag(VRTransformace.tag)) VRTransformace.objekt = &go->transform();
    if (VRTransformace.objekt) VRTransformace.pozice = VRTransformace.objekt->position();
    rig->transform().SetPosition(VRTransformace.pozice);
}

void VR_Nastaveni::NastavVRGui(const std::string& nazevPozice) {
    if (!VR_System::MamVR()) return;
    if (GUITransformace.empty()) {
        eng::Log("<color=red>Neni nastavena zadna GUI Transformace</color>");
        return;
    }
    // The first layout with the name is used; an unknown name leaves the canvas as it is.
    for (std::size_t i = 0; i < GUITransformace.size(); ++i)
        if (GUITransformace[i].nazevGUIPozice == nazevPozice) {
            NastavVRGuiIndex(int(i));
            return;
        }
}

void VR_Nastaveni::NastavVRGuiIndex(int indexRozlozeni) {
    if (canvas) NastavCanvas(*canvas, indexRozlozeni);
}

// The layout position is an offset from the rig along the world axes, without the rig's rotation.
// A rig at (2, 0, 1) and an offset of (0, 3.15, -3) give (2, 3.15, -2).
eng::Vector3 VR_Nastaveni::PoziceRozlozeni(const GUITransformaceTyp& l) const {
    return (instanceKamera_ ? instanceKamera_->position() : eng::Vector3(0.f)) + l.position;
}

void VR_Nastaveni::NastavCanvas(eng::Canvas& c, int indexRozlozeni) {
    c.SetRenderMode(eng::RenderMode::WorldSpace);
    if (VR_Kamera* rig = Rig()) c.SetWorldCamera(rig->kamera.get());
    if (GUITransformace.empty()) return;
    // A running follow routine would pull the canvas back to the previous layout every frame. It
    // is stopped before the index check, so a wrong index ends the following too.
    StopRoutine(pozicePodleKamery_);
    if (indexRozlozeni < 0 || indexRozlozeni >= int(GUITransformace.size())) {
        eng::LogErrorf("VR Nastaveni: GUI Transformace {} neexistuje (je jich {})", indexRozlozeni, GUITransformace.size());
        return;
    }
    const GUITransformaceTyp& l = GUITransformace[std::size_t(indexRozlozeni)];
    eng::Transform& t = c.transform();
    // The flags are tried in order: root, rig, head, then the explicit parent; with none of them
    // the canvas keeps its parent. The parent is settled before the position is written, because
    // an anchored position is relative to it.
    if (l.parentJeRoot) t.SetParent(nullptr, true);
    else if (l.parentJeVRKamera) t.SetParent(instanceKamera_.get() ? instanceKamera_.get() : t.parent(), true);
    else if (l.parentJeGyroObjekt) {
        if (VR_Kamera* rig = Rig(); rig && rig->KameraTransform()) t.SetParent(rig->KameraTransform(), true);
    } else if (l.parent) t.SetParent(l.parent.get(), true);
    if (!l.transformace) return;
    eng::RectTransform* rt = c.rectTransform();
    if (!rt) return;
    rt->SetSizeDelta(l.widthHeight);
    // Three cases: a fixed position, continuous following when the speed is above 0.01, or a
    // single placement relative to where the rig is now.
    if (!l.pozicePodleKamery) rt->SetAnchoredPosition3D(l.position);
    else if (l.pozicePodleKameryRychlost > 0.01f) pozicePodleKamery_ = StartRoutine(PozicePodleKamery(rt, indexRozlozeni));
    else rt->SetAnchoredPosition3D(PoziceRozlozeni(l));
    rt->SetLocalRotation(eng::Euler(l.rotation));
    rt->SetLocalScale(eng::Vector3(l.scale));
}

eng::Routine VR_Nastaveni::PozicePodleKamery(eng::RectTransform* rt, int indexRozlozeni) {
    eng::Ref<eng::RectTransform> cil = rt;
    // The layout is copied because the routine outlives this call, and a reference would dangle if
    // the vector were reallocated. The Ref above ends the loop once the canvas is destroyed.
    const GUITransformaceTyp l = GUITransformace[std::size_t(indexRozlozeni)];
    if (cil) cil->SetAnchoredPosition3D(PoziceRozlozeni(l));
    while (cil) {
        // The share of the remaining distance covered this frame: speed 5 and a frame of 0.02 s
        // give 0.1, so a tenth. The clamp stops a long frame from overshooting, and unscaled time
        // keeps the canvas moving while the game is paused.
        const float k = eng::Clamp01(eng::Time::unscaledDeltaTime() * l.pozicePodleKameryRychlost);
        cil->SetAnchoredPosition3D(eng::Lerp(cil->anchoredPosition3D(), PoziceRozlozeni(l), k));
        co_await eng::NextFrame();
    }
}

eng::Routine VR_Nastaveni::VRSettingsNastaveni(bool stav) {
    VR_Kamera* rig = Rig();
    // Clipping planes of (0, 0) mean that the rig camera keeps its own.
    if (eng::Magnitude(eng::Vector3(clippingPlanes, 0.f)) > 0 && rig && rig->kamera) {
        rig->kamera->SetNearClipPlane(clippingPlanes.x);
        rig->kamera->SetFarClipPlane(clippingPlanes.y);
    }
    const VR mode = VR_System::VratVR();
    // recenterProbehl is static and outlasts the scene, so a later scene does not recentre again
    // unless vynutRecenter asks for it. The branches that call XRRecenter leave this test to it.
    const bool recenterNaRade = !VR_System::recenterProbehl || vynutRecenter;
    VR_System* system = VR_System::instance;
    if (mode == VR::Vypnuto) {
        if (system) system->StopXR(true);
    } else if (Je(mode, {VR::GoogleVRTlacitkove, VR::GoogleVRBezTlacitek, VR::DaydreamVR})) {
        co_await eng::NextFrame();
        // The recentre needs the running XR, so it waits for the start to finish.
        if (system && !system->XRAktivni()) co_await system->StartRoutine(system->StartXR());
        if (VR_System::instance) VR_System::instance->XRRecenter(vynutRecenter);
    } else if (Je(mode, {VR::KvortaVRTlacitkove, VR::KvortaVRBezTlacitek})) {
        // The argument false stops XR but keeps the chosen mode; true would switch VR off and
        // reload the scene. The picture then comes from the two eye cameras instead of the rig
        // camera.
        if (system) system->StopXR(false);
        if (rig && rig->kamera) rig->kamera->gameObject().SetActive(false);
        if (rig && rig->kvortaVR.leveOko) rig->kvortaVR.leveOko->gameObject().SetActive(true);
        if (rig && rig->kvortaVR.praveOko) rig->kvortaVR.praveOko->gameObject().SetActive(true);
        if (recenterNaRade) {
            for (int i = 0; i < 5; ++i) co_await eng::EndOfFrame();
            KvortaVRRecenter();
            co_await eng::EndOfFrame();
            // The second pass measures the heading again a frame later and subtracts what is left;
            // at zero it changes nothing.
            KvortaVRRecenter();
            VR_System::recenterProbehl = true;
        }
    } else if (Je(mode, {VR::OculusRift, VR::OculusGo, VR::OculusQuest})) {
        co_await eng::NextFrame();
        if (recenterNaRade) {
            eng::xr::VendorRuntime::RecenterPose();
            VR_System::recenterProbehl = true;
        }
    } else if (mode == VR::PicoVR) {
        co_await eng::NextFrame();
        if (recenterNaRade) VR_System::recenterProbehl = true;
    } else {
        co_await eng::NextFrame();
        if (VR_System::instance) VR_System::instance->XRRecenter(vynutRecenter);
    }
    // The branches meet here, so the cover stays up until the mode's start and recentre steps are
    // over.
    ObrazovkaZapni();
    co_await eng::EndOfFrame();
    if (VR_System::instance) VR_System::instance->OmezOrientaci(stav);
}

void VR_Nastaveni::KvortaVRRecenter() {
    VR_Kamera* rig = Rig();
    eng::Transform* hlava = rig ? rig->KameraTransform() : nullptr;
    eng::Transform* gyro = rig ? rig->kvortaVR.gyroOffset.get() : nullptr;
    if (!hlava || !gyro) return;
    eng::Vector3 vpred = hlava->forward();
    // Without the height only the heading counts, not how far the head is tilted up or down.
    vpred.y = 0;
    float uhel = eng::Angle(eng::kForward, vpred);
    // Angle has no sign, so the side comes from x. A head facing (1, 0, 0) gives 90 and an offset
    // yaw of 0 becomes -90; facing (-1, 0, 0) it becomes +90.
    if (vpred.x < 0) uhel = -uhel;
    eng::Vector3 e = gyro->localEulerAngles();
    gyro->SetLocalEulerAngles({e.x, e.y - uhel, e.z});
}

void VR_Nastaveni::Deaktivace() {
    init_ = false;
    if (kamera && !kamera->activeSelf()) kamera->SetActive(true);
    eng::Screen::SetSleepTimeout(eng::Screen::SystemSetting);
    DeaktivaceDontDestroy();
    StartRoutine(VRSettingsNastaveni(false));
    if (screenSpaceOverlayPro2D && canvas) canvas->SetRenderMode(eng::RenderMode::ScreenSpaceOverlay);
    // Undoes the world-space mode that KopirujDoDialogu may have given the dialog canvas. The
    // scene canvas changes only when screenSpaceOverlayPro2D is set.
    if (DialogManager::instance && DialogManager::instance->canvas)
        DialogManager::instance->canvas->SetRenderMode(eng::RenderMode::ScreenSpaceOverlay);
}

void VR_Nastaveni::DeaktivaceDontDestroy() {
    for (VR_DontDestroy* d : eng::FindObjectsOfType<VR_DontDestroy>()) d->Deaktivuj();
}

void VR_Nastaveni::Update() {
    VR_Kamera* rig = Rig();
    if (!init_ || !aktualizujBarvyKamery || !kameraKomponenta_ || !rig) return;
    const eng::Color barva = kameraKomponenta_->backgroundColor();
    // In this mode the rig camera is inactive, so the colour goes to the two eye cameras.
    if (VR_System::MamKvortaVR()) {
        if (rig->kvortaVR.leveOko) rig->kvortaVR.leveOko->SetBackgroundColor(barva);
        if (rig->kvortaVR.praveOko) rig->kvortaVR.praveOko->SetBackgroundColor(barva);
    } else if (rig->kamera) {
        rig->kamera->SetBackgroundColor(barva);
    }
}

// Runs after the Update calls of the frame, so the rig takes the position the followed object has
// just reached rather than the previous one.
void VR_Nastaveni::LateUpdate() {
    if (init_) Sleduj();
}

void VR_Nastaveni::Sleduj() {
    if (sledovani.parent || !instanceKamera_ || !sledovani.objekt) return;
    // Position and rotation are followed separately; with the defaults the rig travels with the
    // object but keeps its own heading.
    if (sledovani.pozice) NastavPozici(*instanceKamera_, sledovani.objekt->position());
    if (sledovani.rotace) NastavRotaci(*instanceKamera_, sledovani.objekt->rotation());
}

}  // namespace hra
