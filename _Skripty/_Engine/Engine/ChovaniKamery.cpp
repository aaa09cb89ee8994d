/*
 * Places the camera behind the machine, inside it or attached to its cabin. NastavPohledKamery
 * reads the toggles and the machine's camera offset that the views depend on. LateUpdate or
 * FixedUpdate then calls Umisti, which picks the view. Once attached to the cabin, the camera
 * stays its child until KonecTilt releases it. ShakeKamery works beside this, through the animator
 * or, in VR, by shifting a transform the machine supplies.
 */
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"

#include <cmath>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"

namespace hra {
namespace {

bool Vez() { return Engine::mode == Engine::Mode::Cannoneer || Engine::mode == Engine::Mode::Defender; }

bool Leti() { return Engine::instance && Engine::instance->startHry && !Engine::instance->konecHry; }

bool Zapnuto(const GUIToggleNastaveniZaklad* t) { return t && t->VratToggleNastaveni(); }

bool MamKontroler() { return VR_System::instance && VR_System::instance->MamKontroler(); }

bool PouzivamGamepad() { return KonfigurujJoystickyNastaveni::instance && KonfigurujJoystickyNastaveni::instance->PouzivamGamepad(); }

eng::Transform* HlavaVR() { return VR_Kamera::instance ? VR_Kamera::instance->InstanceTransform() : nullptr; }

}  // namespace

void ChovaniKamery::Start() {
    tr = &transform();
    if (Engine::instance) engineTr = &Engine::instance->transform();
}

void ChovaniKamery::OnEnable() {
    // The flag is static and would outlive the scene, so each load puts it back to the chase view.
    sceneLoaded_ = eng::SceneManager::sceneLoaded().AddListener([](eng::Scene, eng::LoadSceneMode) { kameraKabina = false; });
}

void ChovaniKamery::OnDisable() { eng::SceneManager::sceneLoaded().RemoveListener(sceneLoaded_); }

void ChovaniKamery::NastavPohledKamery(Litatko* l) {
    kameraKabina = Zapnuto(komponenty.toggleKabina.get());
    litatkoObjekt = l ? &l->transform() : nullptr;
    // The offset is scaled to world size: a local 0.5 on a machine of scale 2 becomes 1. A machine
    // without a camera position leaves the earlier offset in place.
    if (l && l->komponenty.kameraPozice)
        offsetUvnitr = l->komponenty.kameraPozice->localPosition() * l->transform().localScale().x;
    tiltHorizontal = Zapnuto(komponenty.tiltHorizontal.get());
    tiltVertical = Zapnuto(komponenty.tiltVertical.get());
    tiltNormal = Zapnuto(komponenty.tiltNormal.get());
    if (kameraKabina && l && l->komponenty.partikly) l->komponenty.partikly->SetActive(false);
}

// The cockpit view follows the machine's every frame, the chase the body's physics steps.
void ChovaniKamery::LateUpdate() {
    if (kameraKabina) Umisti();
}

void ChovaniKamery::FixedUpdate() {
    if (!kameraKabina) Umisti();
}

// The AR cube mode ignores the cockpit view.
bool ChovaniKamery::TiltPripad() const {
    // In VR a tilt needs at least one axis switched on and a controller or gamepad in use; outside
    // VR tiltNormal alone decides.
    if (!kameraKabina || VR_System::MamMergeCube()) return false;
    if (VR_System::MamVR()) return (tiltHorizontal || tiltVertical) && (MamKontroler() || PouzivamGamepad());
    return tiltNormal;
}

void ChovaniKamery::Umisti() {
    // The two turret modes skip the tilt even when it is switched on, and their cockpit view goes
    // through Uvnitr, which turns with the weapon's aim.
    if (TiltPripad() && !Vez()) Tilt();
    else if (!kameraKabina || VR_System::MamMergeCube()) Zezadu();
    else Uvnitr();
}

// Riding the cabin, the camera tilts with the machine.
void ChovaniKamery::Tilt() {
    // Once attached, the camera is carried by its parent, so only the headset's rotation still
    // needs work each frame.
    if (vKabine_) {
        if (VR_System::MamVR()) NaklonVR();
        return;
    }
    Litatko* l = Engine::soucasneLitatko.get();
    // Until the run flies and a cabin exists nothing is attached, and the next frame tries again.
    if (!l || !l->kabina || !Leti()) return;
    vKabine_ = true;
    // The parent has to be set before the local rotation below, which lines the camera up with the
    // cabin and not with the world.
    transform().SetParent(l->kabina.get(), true);
    transform().SetPosition(l->transform().position() + offsetUvnitr);
    transform().SetLocalRotation(eng::Quaternion(1, 0, 0, 0));
}

// The headset camera turns with the tracked object: wholly, or only its roll or its pitch.
void ChovaniKamery::NaklonVR() {
    eng::Transform* hlava = HlavaVR();
    eng::Transform* sledovany = VR_Nastaveni::instance ? VR_Nastaveni::instance->sledovani.objekt.get() : nullptr;
    if (!hlava || !sledovany) return;
    const eng::Vector3 uhly = sledovany->eulerAngles();
    // For tracked angles of 10, 40, 25, both toggles pass on everything including the turn of 40,
    // the horizontal one only the roll of 25 and the vertical one only the pitch of 10.
    if (tiltHorizontal && tiltVertical) hlava->SetRotation(sledovany->rotation());
    else if (tiltHorizontal) hlava->SetRotation(eng::Euler({0, 0, uhly.z}));
    else hlava->SetRotation(eng::Euler({uhly.x, 0, 0}));
}

void ChovaniKamery::Zezadu() {
    eng::Transform* telo = engineTr.get();
    if (VR_System::MamVR()) {
        // The machine is followed only while the run flies; before the start and after the end it
        // is the body. The VR camera takes the position at once, without easing.
        eng::Transform* cil = Leti() && litatkoObjekt ? litatkoObjekt.get() : telo;
        if (!cil) return;
        transform().SetPosition(cil->position() + offsetZezaduVR);
        transform().SetRotation(rotaceVR_.Of(offsetRotaceVR));
        return;
    }
    if (!telo) return;
    // A step of 0.02 s gives 0.28, so 28 percent of the sideways and vertical gap closes each
    // step. Depth isn't eased and keeps a fixed distance to the body.
    const float t = eng::Clamp01(eng::Time::deltaTime() * 14);
    const eng::Vector3 p = transform().position();
    const eng::Vector3 b = telo->position();
    // The side and height settings are added after the easing at every step, so they build up
    // until the easing balances them: at a factor of 0.28, a setting of 0.28 holds the camera 1
    // unit off.
    transform().SetPosition({p.x + (b.x + offsetZezadu.x - p.x) * t + nastavenaStrana,
                             p.y + (b.y + offsetZezadu.y - p.y) * t + nastavenaVyska,
                             b.z + offsetZezadu.z + nastavenaBlizkost});
    transform().SetRotation(rotaceStrany_.Of({0, nastavenaStrana * -30, 0}) * rotace_.Of(offsetRotace));
}

void ChovaniKamery::Uvnitr() {
    if (!litatkoObjekt) return;
    transform().SetPosition(litatkoObjekt->position() + offsetUvnitr);
    // The view stays level here: it takes the machine's position but not its roll or pitch.
    transform().SetRotation(eng::Quaternion(1, 0, 0, 0));
    if (VR_System::MamVR() || !Vez() || !komponenty.offset) return;
    const Litatko* l = Engine::soucasneLitatko.get();
    const LitatkoStrileni* zbran = l ? l->komponenty.strileni.get() : nullptr;
    const eng::Vector2 mireni = zbran ? eng::Vector2(zbran->animaceStrana, zbran->animaceVyska) : eng::Vector2(0);
    // An aim of 0.5 sideways and 1 up gives a pitch of -20 and a yaw of 10 degrees; without a
    // weapon the view goes back to the centre.
    komponenty.offset->SetLocalEulerAngles({-20 * mireni.y, 20 * mireni.x, 0});
}

// Releases the camera and levels whatever the view had turned, the headset camera in VR or the
// offset otherwise. Clearing vKabine_ lets Tilt attach it again later.
void ChovaniKamery::KonecTilt() {
    if (transform().parent()) transform().SetParent(nullptr, true);
    vKabine_ = false;
    eng::Transform* vyrovnat = VR_System::MamVR() ? HlavaVR() : komponenty.offset.get();
    if (vyrovnat) vyrovnat->SetLocalRotation(eng::Quaternion(1, 0, 0, 0));
}

void ChovaniKamery::ShakeKamery() {
    // Counts every request, even one that finds no animator or machine to shake.
    ++pocetShake;
    if (!VR_System::MamVR()) {
        if (!komponenty.animator) return;
        komponenty.animator->SetTrigger("Shake");
        if (KvalitaSystem::instance && KvalitaSystem::instance->StupenGrafiky() > 1) komponenty.animator->SetTrigger("FishEye");
        return;
    }
    Litatko* l = Engine::soucasneLitatko.get();
    if (!l) return;
    // Two shakes running together would both shift the same transform, so the new one replaces the
    // old and carries on from where it stopped.
    StopRoutine(shakeVR_);
    shakeVR_ = StartRoutine(ShakeVR(l->trepani.trepani.get()));
}

// Scaled time, like the machine it shakes. The settling lerp is snapped to 0 once it is too
// small to see, so the routine ends.
eng::Routine ChovaniKamery::ShakeVR(eng::Transform* trepani) {
    // Kept as a reference and tested again after each wait, since the machine may be destroyed
    // between frames.
    eng::Ref<eng::Transform> t = trepani;
    if (!t) {
        co_await eng::NextFrame{};
        co_return;
    }
    // Lasts a third of a second. Each frame adds to the current position, so an offset can remain,
    // which the second loop takes out.
    for (float c = 0; c < 1 && t; c += eng::Time::deltaTime() * 3) {
        eng::Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x + shakeX.Evaluate(c) * 0.003f, p.y + shakeY.Evaluate(c) * 0.003f, p.z});
        co_await eng::NextFrame{};
    }
    while (t && (t->localPosition().x != 0 || t->localPosition().y != 0)) {
        eng::Vector3 p = t->localPosition();
        // At 0.02 s a frame 2 percent of the offset goes each time, so 0.01 becomes 0.0098 and
        // needs about seven seconds to reach the snap.
        float k = eng::Clamp01(eng::Time::deltaTime());
        eng::Vector2 xy = glm::mix(eng::Vector2(p.x, p.y), eng::Vector2(0), k);
        if (std::abs(xy.x) < 1e-5f && std::abs(xy.y) < 1e-5f) xy = eng::Vector2(0);
        t->SetLocalPosition({xy.x, xy.y, p.z});
        co_await eng::NextFrame{};
    }
}

}  // namespace hra
