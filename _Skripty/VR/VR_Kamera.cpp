/*
 * Drives selection in VR: a reticle is cast against the interface, the control under it becomes
 * selected, and a button press or a filled countdown circle activates it. Update finds the control
 * through ZjisteniSelectable, which starts SelectableRutina whenever the target changes; that
 * routine waits for the press or for ReticlePocitani and then calls ProvedAkci. On Quest-like
 * headsets a second routine, OculusRiftOvladacStrana, moves the reticle and laser to the pointing
 * hand and yields to a gamepad while one is in use. Start must prepare the reticle before that
 * routine records its local pose.
 */
#include "_Skripty/VR/VR_Kamera.h"

#include <typeinfo>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/GUI/VR_SelectableNastaveni.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/core/time.h"
#include "engine/input/touch.h"
#include "engine/input/sensors.h"
#include "engine/render/screen.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/util/log.h"
#include "engine/xr/hand_tracking.h"

namespace hra {
namespace {

// The largest signed 16-bit value, so the reticle's canvas sorts above those with a lower order.
constexpr int kReticleRazeni = 32767;
// Growth of the circle's scale per second: from 0 to 1 in about a quarter of a second.
constexpr float kRustKruhu = 4;
constexpr float kPrvniSekunda = 1;

void Zapni(const eng::Ref<KopirujTransform_V2>& nasledovnik, bool stav) {
    if (nasledovnik) nasledovnik->aktivni = stav;
}

// Without a joystick settings instance the answer is no gamepad.
bool PouzivamGamepad() {
    return KonfigurujJoystickyNastaveni::instance && KonfigurujJoystickyNastaveni::instance->PouzivamGamepad();
}

}  // namespace

void VR_Kamera::Awake() {
    instance = this;
    // All followers start switched off; SetKontrolerStrana or PrehodNaGamepad later enables the
    // one that is needed.
    Zapni(kopirujTransform.levyOvladac, false);
    Zapni(kopirujTransform.pravyOvladac, false);
    Zapni(kopirujTransform.gamepad, false);
    if (VR_System::MamKvortaVR() && kvortaVR.gyroOffset) kvortaVR.gyroOffset->SetLocalRotation(eng::Euler(90, 0, 0));
}

void VR_Kamera::OnDestroy() {
    // Another camera may have registered itself in the meantime, and its registration must survive
    // this one's end.
    if (instance == this) instance = nullptr;
}

void VR_Kamera::Start() {
    NactiUlozenyVyberPohledem();
    // Bounds for DotykUvnitr. A screen 1000 pixels wide gives 100 and 900.
    slepyKrajLevy_ = int(float(eng::Screen::width()) * 0.1f);
    slepyKrajPravy_ = eng::Screen::width() - slepyKrajLevy_;
    if (reticle.aktivni) PripravReticle();
    if (VR_System::MamQuestLike() && reticle.canvas && reticle.aktivni && !rutinaStrana_)
        rutinaStrana_ = StartRoutine(OculusRiftOvladacStrana());
}

// The reticle starts on the scene's canvas, scaled so that it looks as large as it was made.
void VR_Kamera::PripravReticle() {
    if (reticle.progress) reticleImageTransform_ = &reticle.progress->transform();
    if (!reticle.canvas) return;
    if (auto* platno = reticle.canvas->GetComponent<eng::Canvas>()) platno->SetSortingOrder(kReticleRazeni);
    puvodniVzdalenost_ = reticle.canvas->localPosition().z;
    puvodniScale_ = reticle.canvas->localScale();
    VR_Nastaveni* nastaveni = VR_Nastaveni::instance;
    if (nastaveni && nastaveni->canvas && puvodniVzdalenost_ != 0) {
        // Scale grows in step with distance. A reticle made at 2 with scale 0.01 and moved to 6
        // gets 0.03 and covers the same angle of view. A made distance of 0 skips this, as it
        // would divide by zero.
        float d = eng::Distance(InstanceTransform()->position(), nastaveni->canvas->transform().position());
        reticle.canvas->SetLocalPosition({0, 0, d});
        reticle.canvas->SetLocalScale(puvodniScale_ * (d / puvodniVzdalenost_));
    }
    // The smoothing in ReticleVelikost starts from here, so the first hit doesn't make the reticle
    // jump.
    vzdalenostReticleAnimace_ = reticle.canvas->localPosition().z;
}

void VR_Kamera::Update() {
    // Selection needs the joystick settings instance, no gamepad in use and a visible cursor.
    // While one of these fails, the last selection simply stays as it was.
    if (KonfigurujJoystickyNastaveni::instance && !PouzivamGamepad() && reticle.aktivni && Kurzor()) ZjisteniSelectable();
    if (VR_System::MamKvortaVR() && KameraTransform()) {
        eng::Quaternion a = eng::AttitudeSensor::current() ? eng::AttitudeSensor::current()->attitude() : eng::Quaternion(1, 0, 0, 0);
        // Negating a whole quaternion leaves its rotation the same, so this equals (w, -x, -y, z):
        // the sensor's x and y parts are flipped to match the engine's axes.
        KameraTransform()->SetLocalRotation(eng::Quaternion(-a.w, a.x, a.y, -a.z));
    }
    // Counts unscaled seconds for the start-up delay in StisknutiVRTlacitka.
    casOdLoadu_ += eng::Time::unscaledDeltaTime();
}

eng::Transform* VR_Kamera::LevaRuka() const {
    // The Rift anchor wins; the GO anchor is used only when the former is missing.
    return oculusRift.leftHandAnchor ? oculusRift.leftHandAnchor.get() : oculusGO.leftHandAnchor.get();
}

eng::Transform* VR_Kamera::PravaRuka() const {
    return oculusRift.rightHandAnchor ? oculusRift.rightHandAnchor.get() : oculusGO.rightHandAnchor.get();
}

// ---- selection ----

void VR_Kamera::ZjisteniSelectable() {
    eng::EventSystem* udalosti = eng::EventSystem::current();
    if (!udalosti || !reticle.canvas || !kamera) return;
    eng::PointerEventData bod(udalosti);
    // The interface is hit-tested at the screen point where the camera sees the reticle, not along
    // the hand's ray.
    bod.position = eng::Vector2(kamera->WorldToScreenPoint(reticle.canvas->position()));
    udalosti->RaycastAll(bod, vysledky_);
    soucasneVybrane_ = nullptr;
    // A control's parts (a slider's track, a toggle's box, a label) stand for the control.
    for (const eng::RaycastResult& r : vysledky_) {
        eng::Selectable* sel = r.gameObject ? eng::SelectableInParent(*r.gameObject) : nullptr;
        // Disabled controls are passed over, so a usable one further down the hit list can still
        // be chosen.
        if (!sel || !sel->IsInteractable()) continue;
        soucasneVybrane_ = sel;
        ReticleVelikost(r.worldPosition);
        break;
    }
    // Between controls the reticle still settles on the interface: left in front of or behind it,
    // off the hand's line, the look through it would miss the control the laser points at.
    if (!soucasneVybrane_ && !vysledky_.empty()) ReticleVelikost(vysledky_.front().worldPosition);
    // Only a change of target starts the routine. Restarting it each frame would reset the
    // countdown before it could finish.
    if (soucasneVybrane_ && soucasneVybrane_ != predchoziVybrane_) {
        predchoziVybrane_ = soucasneVybrane_;
        ProvedSelectable(*soucasneVybrane_);
    } else if (!soucasneVybrane_ && predchoziVybrane_) {
        // Must run before predchoziVybrane_ is cleared, because it reads that field to raise
        // vyberKonec.
        ProvedSelectableKonec();
        predchoziVybrane_ = nullptr;
    }
}

// The reticle sits on what it points at and keeps its apparent size.
void VR_Kamera::ReticleVelikost(eng::Vector3 zasah) {
    const eng::Ref<eng::Transform>& puvod = KontrolerStranaLeva() ? reticle.posun.levyOvladac : reticle.posun.pravyOvladac;
    if (!puvod || !reticle.canvas) return;
    float cil = eng::Distance(zasah, puvod->position());
    // The share of the remaining way covered this frame. With a 0.02 s frame and a speed of 10 it
    // is 0.2, so from 2 towards 6 the reticle moves to 2.8. The clamp keeps a long frame from
    // overshooting, since the lerp itself has no limit.
    float podil = eng::Clamp01(eng::Time::unscaledDeltaTime() * reticle.posun.rychlost);
    vzdalenostReticleAnimace_ = eng::LerpUnclamped(vzdalenostReticleAnimace_, cil, podil);
    eng::Vector3 p = reticle.canvas->localPosition();
    reticle.canvas->SetLocalPosition({p.x, p.y, vzdalenostReticleAnimace_});
    if (puvodniVzdalenost_ != 0) reticle.canvas->SetLocalScale(puvodniScale_ * (vzdalenostReticleAnimace_ / puvodniVzdalenost_));
}

void VR_Kamera::VyprazdniKruh() {
    if (reticle.progress) reticle.progress->SetFillAmount(0);
}

// The countdown is a routine of its own, so stopping only the selection routine would leave the
// circle filling.
void VR_Kamera::ZastavProvedSelectable() {
    StopRoutine(rutinaSelectable_);
    StopRoutine(rutinaKruh_);
    VyprazdniKruh();
}

// Forgets both targets, so a control still under the reticle counts as new at the next check and
// starts afresh.
void VR_Kamera::ZrusSelectableVybrane() {
    ZastavProvedSelectable();
    soucasneVybrane_ = nullptr;
    predchoziVybrane_ = nullptr;
}

void VR_Kamera::ProvedSelectable(eng::Selectable& sel) {
    ZastavProvedSelectable();
    rutinaSelectable_ = StartRoutine(SelectableRutina(&sel));
}

void VR_Kamera::ProvedSelectableKonec() {
    ZastavProvedSelectable();
    if (predchoziVybrane_)
        if (auto* v = predchoziVybrane_->GetComponent<VR_SelectableNastaveni>()) v->metody.vyberKonec.Invoke();
    if (eng::EventSystem* udalosti = eng::EventSystem::current()) udalosti->SetSelectedGameObject(nullptr);
}

// Selects the control, then loops for as long as it exists: wait for a press or a countdown, act,
// pause a frame. The control is held by Ref because it may be destroyed during a wait.
eng::Routine VR_Kamera::SelectableRutina(eng::Ref<eng::Selectable> sel) {
    if (eng::EventSystem* udalosti = eng::EventSystem::current()) udalosti->SetSelectedGameObject(&sel->gameObject());
    eng::Ref<VR_SelectableNastaveni> v = sel->GetComponent<VR_SelectableNastaveni>();
    if (v) v->metody.vyber.Invoke();
    while (sel) {
        // Decided anew each round, so a change of gaze selection applies from the next round.
        // Buttons are used only if the headset has them, gaze selection is off and the control
        // doesn't force the countdown.
        bool tlacitka = (!v || !v->bezTlacitek.vynut) && !vyberPohledem_ && VR_System::MamTlacitkoveVR();
        if (tlacitka) {
            co_await eng::WaitUntil([this] { return StisknutiVRTlacitkaDolu(); });
        } else {
            // Such a control can be selected but is never activated by the countdown.
            if (v && v->bezTlacitek.deaktivuj) co_return;
            if (v && v->cas.odlozeni > 0) co_await eng::WaitRealSeconds(v->cas.odlozeni);
            // The control's own time wins when it is above zero; otherwise the reticle's common
            // time applies.
            float T = v && v->cas.autoAktivace > 0 ? v->cas.autoAktivace : reticle.autoAktivace;
            // Cleared before the count starts; a true left from the previous round would end the
            // wait below at once.
            pocitadloProslo_ = false;
            StopRoutine(rutinaKruh_);
            rutinaKruh_ = StartRoutine(ReticlePocitani(T));
            co_await eng::WaitUntil([this] { return pocitadloProslo_; });
        }
        // The control may have gone while the routine waited.
        if (!sel) co_return;
        ProvedAkci(*sel);
        // With gaze selection on, a control with settings acts once per look unless opakuj is set;
        // one without settings repeats after each countdown.
        if (vyberPohledem_ && v && !v->opakuj) co_return;
        // Lets the frame of the press pass, so that the next wait doesn't take the same press for
        // a second one.
        co_await eng::NextFrame{};
    }
}

// By the control's exact type: a control type derived from these gets no action.
void VR_Kamera::ProvedAkci(eng::Selectable& sel) {
    const std::type_info& typ = typeid(sel);
    if (typ == typeid(eng::Button)) {
        static_cast<eng::Button&>(sel).onClick.Invoke();
    } else if (typ == typeid(eng::Toggle)) {
        auto& t = static_cast<eng::Toggle&>(sel);
        // Flips the current state, so the same press switches the toggle on and off.
        t.SetIsOn(!t.isOn());
    } else if (typ == typeid(eng::Dropdown)) {
        static_cast<eng::Dropdown&>(sel).Show();
    } else if (typ == typeid(eng::Slider)) {
        auto& s = static_cast<eng::Slider&>(sel);
        // Each activation moves the slider by a tenth of its range, and at the maximum it wraps to
        // the minimum. For whole numbers from 0 to 5 a tenth would be 0.5, so the step is raised
        // to 1.
        float krok = (s.maxValue() - s.minValue()) / 10;
        if (s.wholeNumbers() && krok < 1) krok = 1;
        s.SetValue(s.value() >= s.maxValue() ? s.minValue() : s.value() + krok);
    }
}

// Fills the circle over T unscaled seconds and then sets pocitadloProslo_, which SelectableRutina
// waits for. With T = 2 the circle is a quarter full after 0.5 s.
eng::Routine VR_Kamera::ReticlePocitani(float T) {
    if (reticleImageTransform_) reticleImageTransform_->SetLocalScale(eng::Vector3(0));
    float pocitadlo = 0;
    while (true) {
        // Waiting first keeps the time of the starting frame out of the count.
        co_await eng::NextFrame{};
        const float dt = eng::Time::unscaledDeltaTime();
        pocitadlo += dt;
        if (reticle.progress) reticle.progress->SetFillAmount(pocitadlo / T);
        if (reticleImageTransform_ && reticleImageTransform_->localScale().x < 1)
            reticleImageTransform_->SetLocalScale(reticleImageTransform_->localScale() + eng::Vector3(kRustKruhu * dt));
        if (pocitadlo >= T) {
            // Growth in frame-sized steps can stop slightly above 1 or, with a short T, below it;
            // this settles the scale.
            if (reticleImageTransform_) reticleImageTransform_->SetLocalScale(eng::Vector3(1));
            VyprazdniKruh();
            pocitadloProslo_ = true;
            co_return;
        }
    }
}

// Only a stored 1 turns gaze selection on.
void VR_Kamera::NactiUlozenyVyberPohledem() { vyberPohledem_ = eng::Prefs::GetInt(VR_System::vyberPohledemKey) == 1; }

// ---- the select press ----

bool VR_Kamera::StisknutiVRTlacitka(TypStisknuti typ) {
    // For the first second counted by Update no press is accepted, whatever its source or phase.
    if (casOdLoadu_ <= kPrvniSekunda) return false;
    if (FasadaStisk(typ)) return true;
    // Screen touches count as presses only on these two headset kinds.
    return (VR_System::MamGoogleVR() || VR_System::MamKvortaVR()) && DotykUvnitr(typ);
}

bool VR_Kamera::FasadaStisk(TypStisknuti typ) const {
    const VR_Kontroler* fasada = VR_Kontroler::instance;
    if (!fasada) {
        // Logged for the down query only; the held and released queries fail quietly.
        if (typ == TypStisknuti::Dolu) eng::Log("VR Kamera: Nemam VR Kontroler");
        return false;
    }
    return fasada->TestStisknutiHlavniTlacitko(typ) || fasada->TestStisknutiPrimaryIndex(typ);
}

// A touch at the screen's left or right tenth is no press (the viewer's own edges).
bool VR_Kamera::DotykUvnitr(TypStisknuti typ) const {
    const KonfigurujJoystickyNastaveni* schema = KonfigurujJoystickyNastaveni::instance;
    const eng::Touchscreen* obrazovka = eng::Touchscreen::current();
    if (!schema || !obrazovka) return false;
    bool faze = typ == TypStisknuti::Dolu     ? schema->TestDotykuBegan()
                : typ == TypStisknuti::Nahoru ? schema->TestDotykuEnded()
                                              : schema->TestDotyku();
    // The phase alone isn't enough: the touch list may be empty, and front() needs an element.
    if (!faze || obrazovka->activeTouches().empty()) return false;
    const float x = obrazovka->activeTouches().front().position.x;
    // Only the first touch is judged, and both bounds are exclusive: with 100 and 900, x = 100 is
    // rejected and 101 accepted.
    return x > float(slepyKrajLevy_) && x < float(slepyKrajPravy_);
}

// ---- reticle and hands ----

bool VR_Kamera::Kurzor() const { return !PanelManager::instance || kurzorZobrazen_; }

void VR_Kamera::ZobrazKurzor(bool stav) {
    VyprazdniKruh();
    if (!reticle.canvas) {
        // Without a canvas the cursor is recorded as hidden, whatever was asked for.
        kurzorZobrazen_ = false;
        eng::Log("VR Kurzor nebyl nalezen");
        return;
    }
    bool zobraz = stav && !KonfigurujJoystickyNastaveni::PouzivamGamepadVRKlasicky();
    kurzorZobrazen_ = zobraz;
    reticle.canvas->gameObject().SetActive(zobraz);
    if (oculusRift.laser) oculusRift.laser->SetActive(zobraz);
    // Has to follow the change of kurzorZobrazen_, since it reads the new state through Kurzor().
    ViditelnostRiftOvladace();
}

bool VR_Kamera::Ruce(const eng::Renderer& renderer) { return renderer.GetComponent<eng::xr::TrackedHand>() != nullptr; }

void VR_Kamera::NastavViditelnost(eng::Transform& kotva, bool zobraz) {
    renderery_.clear();
    kotva.gameObject().GetComponentsInChildren(renderery_, true);
    // Renderers of tracked hands keep their state; this switch is for the rest of the anchor's
    // models.
    for (eng::Renderer* r : renderery_)
        if (!Ruce(*r)) r->SetEnabled(zobraz);
}

// The pointing hand is shown with the cursor; the other one too, unless pouzeJeden is set. With
// the cursor hidden, both disappear.
void VR_Kamera::ViditelnostRiftOvladace() {
    const KontrolerViditelnostNastaveni& v = oculusRift.kontrolerViditelnost;
    if (!v.podleKurzoru || !oculusRift.leftHandAnchor || !oculusRift.rightHandAnchor) return;
    eng::Transform& ukazuje = KontrolerStranaLeva() ? *oculusRift.leftHandAnchor : *oculusRift.rightHandAnchor;
    eng::Transform& druha = KontrolerStranaLeva() ? *oculusRift.rightHandAnchor : *oculusRift.leftHandAnchor;
    NastavViditelnost(ukazuje, Kurzor());
    NastavViditelnost(druha, Kurzor() && !v.pouzeJeden);
}

void VR_Kamera::SetKontrolerStrana(StranaOvladaceNastaveni strana) {
    kontrolerStrana_ = strana;
    // Switched only as a pair, so that the two hand followers are never left on together by a
    // change of side.
    if (kopirujTransform.levyOvladac && kopirujTransform.pravyOvladac) {
        Zapni(kopirujTransform.pravyOvladac, strana == StranaOvladaceNastaveni::Prava);
        Zapni(kopirujTransform.levyOvladac, strana == StranaOvladaceNastaveni::Leva);
    }
    ViditelnostRiftOvladace();
}

// Gives the transform that points, or null. It stays null until init_ is set, which
// OculusRiftOvladacStrana does at the end of its first pass, so callers must check the result.
eng::Transform* VR_Kamera::KontrolerTransform() {
    if (!init_) {
        eng::Log("<color=red>VR_Kamera neprosla Initem, nebudu znat stranu (levy/pravy ovladac)!</color>");
        return nullptr;
    }
    const bool leva = KontrolerStranaLeva();
    if (VR_System::MamOculusGo()) return (leva ? oculusGO.leftHandAnchor : oculusGO.rightHandAnchor).get();
    if (VR_System::MamQuestLike()) {
        // The reticle's own pointer transform is preferred to the hand anchor.
        const eng::Ref<eng::Transform>& ukazovatko = leva ? reticle.posun.levyOvladac : reticle.posun.pravyOvladac;
        if (ukazovatko) return ukazovatko.get();
        return (leva ? oculusRift.leftHandAnchor : oculusRift.rightHandAnchor).get();
    }
    if (VR_System::MamDaydreamVR() && daydreamVR.controllerVisual) return &daydreamVR.controllerVisual->transform();
    if (VR_System::MamPicoVR() && picoVR.pvrController0) return picoVR.pvrController0.get();
    eng::Log("<color=red>VR_Kamera nenasla transform ovladace!</color>");
    return nullptr;
}

}  // namespace hra

namespace hra {
namespace {

enum class Strana { Zadna, Prava, Leva };

// The hand that gave any input last points.
Strana StranaPodleVstupu(Strana S) {
    const VR_Kontroler* fasada = VR_Kontroler::instance;
    if (!fasada) return S;
    // Left is asked first, so input on both hands in the same frame selects left. With no input
    // the given side is returned unchanged.
    if (fasada->XROvladac.levy && fasada->XROvladac.levy->ZmacknulJsemNeco()) return Strana::Leva;
    if (fasada->XROvladac.pravy && fasada->XROvladac.pravy->ZmacknulJsemNeco()) return Strana::Prava;
    return S;
}

eng::Transform* VytvorUhelOffset(const char* jmeno, eng::Transform* ruka) {
    return &eng::GameObject::Create(jmeno, ruka)->transform();
}

}  // namespace

void VR_Kamera::PouzijStranu(StranaOvladaceNastaveni strana) {
    const bool leva = strana == StranaOvladaceNastaveni::Leva;
    eng::Transform* ruka = leva ? reticle.posun.levyOvladac.get() : reticle.posun.pravyOvladac.get();
    // Finds by name the child that OculusRiftOvladacStrana created, so the names must match in
    // both places. If it isn't found, the reticle stays where it is but the side still changes.
    eng::Transform* uhel = ruka ? ruka->Find(leva ? "UhelOffsetLevy" : "UhelOffsetPravy") : nullptr;
    if (uhel) {
        // Set again at each switch, so a changed angle takes effect the next time a hand takes
        // over.
        uhel->SetLocalRotation(eng::Euler(-reticle.posun.uhel, 0, 0));
        reticle.canvas->SetParent(uhel, false);
        if (oculusRift.laser) oculusRift.laser->transform().SetParent(uhel, false);
    }
    SetKontrolerStrana(strana);
    eng::Log(leva ? "VR Kamera [Oculus Rift]: Mam levy kontroler" : "VR Kamera [Oculus Rift]: Mam pravy kontroler");
}

// The reticle and the laser ride on the pointing hand, tilted down by the pointer's angle.
eng::Routine VR_Kamera::OculusRiftOvladacStrana() {
    Strana S = Strana::Prava;
    // Right is preferred when both controllers are present, but a side already set to left
    // overrides the detection.
    if (VR_System::instance && VR_System::instance->MamKontrolerPravy()) S = Strana::Prava;
    else if (VR_System::instance && VR_System::instance->MamKontrolerLevy()) S = Strana::Leva;
    if (KontrolerStranaLeva()) S = Strana::Leva;
    // No side is applied yet, so the first pass always sees a difference and attaches the reticle.
    Strana pouzita = Strana::Zadna;
    // Local poses are recorded before any change of parent and restored after each switch, so
    // repeated switching adds no drift.
    const eng::Vector3 reticlePozice = reticle.canvas->localPosition();
    const eng::Vector3 laserPozice = oculusRift.laser ? oculusRift.laser->transform().localPosition() : eng::Vector3(0);
    VytvorUhelOffset("UhelOffsetLevy", reticle.posun.levyOvladac.get());
    VytvorUhelOffset("UhelOffsetPravy", reticle.posun.pravyOvladac.get());
    co_await eng::NextFrame{};
    while (true) {
        if (KonfigurujJoystickyNastaveni::PouzivamGamepadVRKlasicky()) {
            // With both cleared, the first hand to give input after the gamepad counts as a
            // change, even if it pointed before.
            S = pouzita = Strana::Zadna;
            co_await PrehodNaGamepad("Oculus Rift");
        }
        if (muzuMenitStranu_ || muzuMenitJednou_) {
            // The single permission is used up by this one check, whether or not a hand gave
            // input.
            muzuMenitJednou_ = false;
            S = StranaPodleVstupu(S);
        }
        if (S != pouzita && reticle.canvas) {
            PouzijStranu(S == Strana::Leva ? StranaOvladaceNastaveni::Leva : StranaOvladaceNastaveni::Prava);
            reticle.canvas->SetLocalPosition(reticlePozice);
            reticle.canvas->SetLocalRotation({1, 0, 0, 0});
            if (oculusRift.laser) {
                oculusRift.laser->transform().SetLocalPosition(laserPozice);
                oculusRift.laser->transform().SetLocalRotation({1, 0, 0, 0});
            }
            pouzita = S;
        }
        init_ = true;
        co_await eng::NextFrame{};
    }
}

// Hands control to the gamepad and returns only when it is no longer in use. The hand followers
// stay off afterwards until SetKontrolerStrana enables one.
eng::Routine VR_Kamera::PrehodNaGamepad(const char* vrTyp) {
    eng::Logf("VR Kamera [{}]: Mam Gamepad VR", vrTyp);
    // When pointing with a gamepad, the reticle follows the head instead of a hand.
    if (KonfigurujJoystickyNastaveni::PouzivamGamepadVRUkazani() && reticle.canvas && KameraTransform())
        reticle.canvas->SetParent(KameraTransform());
    Zapni(kopirujTransform.levyOvladac, false);
    Zapni(kopirujTransform.pravyOvladac, false);
    Zapni(kopirujTransform.gamepad, true);
    co_await eng::WaitWhile([] { return PouzivamGamepad(); });
    Zapni(kopirujTransform.gamepad, false);
}

}  // namespace hra
