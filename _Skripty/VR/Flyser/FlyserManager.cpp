/*
 * Turns the player's choices into state held by FlyserSystem, and the controller's orientation
 * into a steering value. A new position is stored and the scene reloaded; Awake of the next
 * instance then reads it back and hands it to FlyserSystem. The pitch offset takes effect at once
 * on the rig, and Init applies the kept one again after each load.
 */
#include "_Skripty/VR/Flyser/FlyserManager.h"

#include <fmt/format.h>

#include "_Skripty/VR/Flyser/FlyserSystem.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using Misto = FlyserSystem::PoziceOvladaceEnum;

constexpr eng::Vector3 kDopredu{0, 0, 1};
constexpr eng::Vector3 kVlevo{-1, 0, 0};

}  // namespace

void FlyserManager::Awake() {
    // Must come before SetPoziceOvladace below, which calls back through this pointer to run
    // ZobrazStredni for the centre position.
    instance = this;
    if (aktivace.aktivni)
        for (eng::Ref<eng::GameObject>& o : aktivace.zobraz)
            if (o) o->SetActive(true);
    if (FlyserSystem::instance) FlyserSystem::instance->SetPoziceOvladace(Misto(eng::Prefs::GetInt(klic_)));
}

void FlyserManager::Start() { StartRoutine(Init()); }

eng::Routine FlyserManager::Init() {
    if (flyserTlacitko && !VR_System::MamOculusGo()) flyserTlacitko->SetActive(false);
    co_await eng::WaitWhile([] { return VR_Kamera::instance == nullptr; });
    // Adding 0 leaves the offset as it is but puts it on the new rig and into the text, which is
    // why the rig is awaited first.
    ProvedNastaveniOffsetu(0);
}

void FlyserManager::ZobrazStredni() {
    for (eng::Ref<eng::GameObject>& o : stredovyOvladac.zobraz)
        if (o) o->SetActive(true);
    for (eng::Ref<eng::GameObject>& o : stredovyOvladac.schovej)
        if (o) o->SetActive(false);
    for (eng::Ref<eng::Selectable>& s : stredovyOvladac.deinteraktivuj)
        if (s) s->SetInteractable(false);
}

void FlyserManager::Pozice(int hodnota) {
    if (FlyserSystem::instance) FlyserSystem::instance->SetPoziceOvladace(FlyserSystem::PoziceOvladaceEnum(hodnota));
    // Stored before the reload, because Awake in the reloaded scene takes the position from here.
    eng::Prefs::SetInt(klic_, hodnota);
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
}

void FlyserManager::ProvedPozicePrava() { Pozice(int(Misto::Prava)); }
void FlyserManager::ProvedPoziceLeva() { Pozice(int(Misto::Leva)); }
void FlyserManager::ProvedPoziceStredni() { Pozice(int(Misto::Stredni)); }
void FlyserManager::ProvedVypni() { Pozice(int(Misto::Vypnuto)); }

// A rig without children has nothing to tilt: the offset is still kept.
void FlyserManager::ProvedNastaveniOffsetu(float hodnota) {
    FlyserSystem* system = FlyserSystem::instance;
    if (!system) return;
    // The argument is a step, not a target: with -30 kept, 5 gives -25. The rotation below is
    // built from the whole sum, so repeated calls do not pile up on the rig.
    const float offset = system->OffsetKamera() + hodnota;
    system->SetOffsetKamera(offset);
    VR_Kamera* rig = VR_Kamera::instance;
    if (system->Aktivni() && rig) {
        if (eng::Transform* prvni = rig->transform().GetChild(0)) prvni->SetRotation(eng::Euler(offset, 0, 0));
        else eng::Log("FlyserManager: rig nema prvniho potomka, naklon kamery vynechan");
    }
    if (offsetText) offsetText->SetText(eng::ToString(offset));
}

eng::Vector3 FlyserManager::VratHodnotu() {
    const Misto pozice = FlyserSystem::instance ? FlyserSystem::instance->PoziceOvladace() : Misto::Vypnuto;
    if (pozice != Misto::Vypnuto) {
        const eng::Quaternion o = VR_Kontroler::instance ? VR_Kontroler::instance->OrientaceOvladace() : eng::Quaternion(1, 0, 0, 0);
        // Takes out the tilt of the mounting, so a controller resting exactly at (-17, -41, 42)
        // reads as no rotation and both curves are evaluated at 0. The left side mirrors the last
        // two angles.
        if (pozice == Misto::Prava) orientaceOvladace_ = o * eng::Inverse(eng::Euler(-17, -41, 42));
        else if (pozice == Misto::Leva) orientaceOvladace_ = o * eng::Inverse(eng::Euler(-17, 41, -42));
        else orientaceOvladace_ = o;
    }
    // The y of a turned unit vector is the sine of its elevation, so the curves get -90 to 90 but
    // not degrees: 30 degrees up gives 0.5 * 90 = 45.
    const float nahoruDolu = prubeh.nahoruDolu.Evaluate((orientaceOvladace_ * kDopredu).y * 90);
    const float naklon = prubeh.naklon.Evaluate((orientaceOvladace_ * kVlevo).y * 90);
    if (debugVystup) debugVystup->SetText(fmt::format("{:.1f} {:.1f}", nahoruDolu, naklon));
    return {naklon, nahoruDolu, 0};
}

}  // namespace hra
