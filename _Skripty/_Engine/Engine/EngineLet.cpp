// The flight: the body's velocity each physics step, the score, the bonus points and the
// world shift that keeps every coordinate near the origin.
#include <string>

#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/VR/MergeCube/MergeCubeManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Bonusy/BonusBodyInstance.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/render/camera.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// Each step keeps a fifth of the last velocity and adds a fifth of the input, so a held
// input u settles at u / 4.
constexpr float kPodilKroku = 0.2f;
constexpr float kPosunKostky = 0.004f;

// An object under something the shift already moves would move twice.
bool PosunutRodicem(const eng::Transform& t, const eng::Transform* segmenty, const eng::Transform& telo) {
    for (const eng::Transform* r = t.parent(); r; r = r->parent())
        if (r == segmenty || r == &telo || r->GetComponent<PollObjekt>()) return true;
    return false;
}

}  // namespace

float Engine::RychlostLetu() const { return soucasneLitatko ? soucasneLitatko->RychlostLetu() : 0.f; }

void Engine::FixedUpdate() {
    if (!startHry || !tr) return;
    if (VR_System::MamMergeCube()) {
        PosunKostkou();
    } else if (mode == Mode::Cannoneer || mode == Mode::Defender) {
        // The turret modes fly straight; the steering aims the turret.
        if (komponenty.rigidBody) komponenty.rigidBody->SetVelocity({0, 0, RychlostLetu() * kPodilKroku});
        if (LitatkoStrileni* zbran = soucasneLitatko ? soucasneLitatko->komponenty.strileni.get() : nullptr) zbran->DeloUhel();
    } else {
        LetZataceni();
    }
    skoreVzdalenost = int(tr->position().z);
    skore = bonusoveBody + skoreVzdalenost + skoreVzdalenostUlozena;
}

// The body follows the cube target; the cube moves forward instead of the body.
void Engine::PosunKostkou() {
    MergeCubeManager* kostka = MergeCubeManager::instance;
    if (!kostka || !kostka->nalezeno) return;
    kostka->transform().Translate({0, 0, RychlostLetu() * kPosunKostky}, eng::Space::Self);
    eng::Transform* cil = MergeCubeManager::MultiTargetNastaveni::Instance.get();
    if (cil && komponenty.rigidBody) komponenty.rigidBody->MovePosition(cil->position());
}

void Engine::LetZataceni() {
    eng::Vector2 volant = OvladaniJoystick::instance ? OvladaniJoystick::instance->vysledekJoysticku : eng::Vector2(0);
    // A swipe steers harder than a tilt, so it gets half the sensitivity on a headset.
    const bool swipe = VR_Kontroler::instance && VR_System::instance && VR_System::instance->MamKontroler() &&
                       VR_System::MamStandaloneVR() && VR_Kontroler::instance->MamSwipe();
    const float s = swipe ? citlivost * 0.5f : citlivost;
    x = volant.x * rychlostZataceni * s;
    y = s * volant.y * rychlostZataceni * invertControl;
    eng::Rigidbody* rb = komponenty.rigidBody.get();
    if (!rb) return;
    eng::Vector3 v = rb->velocity();
    v = {(v.x + x) * kPodilKroku, (v.y + y) * kPodilKroku, RychlostLetu() * kPodilKroku};
    if (mode == Mode::Horizon) {
        eng::Vector3 p = tr->position();
        tr->SetPosition({p.x, 0, p.z});
    }
    EnginePast::Typ past = EnginePast::instance ? EnginePast::instance->aktivniPast : EnginePast::Typ::Vypnuto;
    if (past == EnginePast::Typ::PretocHorizontalne) v.x = -v.x;
    if (past == EnginePast::Typ::PretocVertikalne) v.y = -v.y;
    rb->SetVelocity(v);
}

// A cannon fight keeps the origin where it is.
void Engine::Rebase() {
    if (!tr) return;
    eng::Vector3 p = tr->position();
    if (p.z <= hraniceRebase || Delo::instance) return;
    skoreVzdalenostUlozena += int(p.z);
    tr->SetPosition({0, 0, 0});
    PosunSvet(p);
    // Formatted on the stack: the frame of a shift allocates nothing either.
    char zprava[48];
    auto konec = fmt::format_to_n(zprava, sizeof zprava, "Engine: Rebase o {:.1f}", p.z).out;
    eng::Log(std::string_view(zprava, std::size_t(konec - zprava)));
}

// Segments, pooled objects and the camera rig move by -p. The rig follows the body with
// smoothing, so left behind it would sweep across the whole distance.
void Engine::PosunSvet(eng::Vector3 p) {
    eng::Transform* segmenty = komponenty.instanceParent.get();
    if (segmenty) segmenty->SetPosition(segmenty->position() - p);
    if (PollSystem::instance) {
        for (const eng::Ref<PollObjekt>& o : PollSystem::instance->SeznamPollObjektu()) {
            if (!o || PosunutRodicem(o->transform(), segmenty, *tr)) continue;
            o->transform().SetPosition(o->transform().position() - p);
        }
    }
    auto posun = [&](eng::Transform* rig) {
        if (rig && !rig->IsChildOf(*tr) && !(segmenty && rig->IsChildOf(*segmenty))) rig->SetPosition(rig->position() - p);
    };
    eng::Camera* kamera = eng::Camera::main();
    eng::Transform* rig = kamera ? &kamera->transform().root() : nullptr;
    posun(rig);
    // In VR the headset rig follows the game camera's rig, which must move as well.
    eng::Transform* sledovany = VR_Nastaveni::instance ? VR_Nastaveni::instance->sledovani.objekt.get() : nullptr;
    if (sledovany && &sledovany->root() != rig) posun(&sledovany->root());
}

void Engine::BonusoveBody(int hodnota, eng::Vector3 pozice) {
    bonusoveBody += hodnota;
    if (!ZobrazitBonusText() || !bonusBody.bonusBodyPM) return;
    eng::Transform* t = bonusBody.bonusBodyPM->InstantiatePoll(pozice, eng::Quaternion(1, 0, 0, 0));
    BonusBodyInstance* text = t ? t->GetComponent<BonusBodyInstance>() : nullptr;
    if (text && text->textMesh) text->textMesh->SetText(std::to_string(hodnota));
}

bool Engine::ZobrazitBonusText() const {
    if (mode == Mode::KOTH) return true;
    bool utocnyMod = mode == Mode::Attacker || mode == Mode::Cannoneer || mode == Mode::Defender;
    return utocnyMod && !EngineMise::hrajuMise && obtiznost >= 0.99f && !VlastniProstredi();
}

}  // namespace hra
