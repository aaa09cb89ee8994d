/*
 * Works out one machine's speed, hover, lean and engine sound each frame, and ends the run when it
 * hits something deadly. SetAktivni turns a machine into the flying one and sets up its cockpit
 * display, gun and abilities. A machine that is not active only slides sideways and hides when far
 * from the camera. Update hovers before it slides: Levituj resets the local x to 0 and
 * PosouvejAnimace then writes the world x, so the reverse order would lose the slide.
 */
#include "_Skripty/_Engine/Litatko/Litatko.h"

#include <array>
#include <cmath>
#include <string_view>

#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/VR/MergeCube/MergeCubeManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using Mode = Engine::Mode;

// Tags that never end a run; "Enemy" is harmless only in Destroyer.
constexpr std::array<std::string_view, 6> kNeskodne{"Past", "Sbirani", "Zrychleni", "Strela", "Rozbity", "EnemyTest"};

bool RunBezi() { return Engine::instance && Engine::instance->startHry; }
// Without an Engine the run counts as not ended, so a machine still hovers.
bool RunSkoncil() { return Engine::instance && Engine::instance->konecHry; }

eng::Vector2 Volant() { return OvladaniJoystick::instance ? OvladaniJoystick::instance->vysledekJoysticku : eng::Vector2(0); }

// The hover record's time runs on; it evaluates before wrapping back to 0.
float Krok(Litatko::Levitace& l, float& cas) {
    cas += eng::Time::deltaTime() * l.rychlost;
    float vysledek = l.krivka.Evaluate(cas);
    // The overshoot is dropped: at speed 1, a time of 0.99 plus a 0.02 s frame evaluates at 1.01
    // and then restarts from 0, not 0.01.
    if (cas >= 1) cas = 0;
    return vysledek;
}

// Before the eyes in VR: the camera's inner offset object, else the camera itself.
eng::Transform* PohledVR(eng::Transform* kamera) {
    ChovaniKamery* k = ChovaniKamery::instance;
    return k && k->komponenty.offset ? k->komponenty.offset.get() : kamera;
}

}  // namespace

void Litatko::Awake() {
    rb = GetComponent<eng::Rigidbody>();
    au = GetComponent<eng::AudioSource>();
    animator = GetComponentInChildren<eng::Animator>();
    tr = &transform();
}

void Litatko::Start() {
    // Target and shown position start equal, so the first PosouvejAnimace leaves the machine where
    // the scene put it.
    kamPosunout = animovanyPosun = transform().position().x;
    stranaHash = eng::Animator::StringToHash("Strana");
    vyskaHash = eng::Animator::StringToHash("Vyska");
    NastavAnimace(false);
}

// The turbo is applied only on reading and never stored, so NastavRychlost can rewrite
// rychlostLetu each frame without undoing it. A stored 60 at factor 2 reads as 120.
float Litatko::RychlostLetu() const {
    return rychlostLetu * (komponenty.schopnosti ? komponenty.schopnosti->TurboNasobic() : 1.f);
}

void Litatko::SetAktivni(bool stav) {
    aktivni = stav;
    if (VR_System::MamMergeCube() && MergeCubeManager::instance) {
        eng::Event<>& hook = MergeCubeManager::instance->metodaNalezeni;
        // The old listener goes first, so repeated activation leaves one listener at most; 0
        // stands for none.
        if (kostkaHook_) hook.RemoveListener(kostkaHook_);
        kostkaHook_ = stav ? hook.AddListener([this] { MergeCubeZarovnani(); }) : 0;
    }
    if (!stav) return;
    // An existing display is reused, so activating again does not stack a second one.
    if (!EngineKokpit::instance) VytvorKokpit();
    SpustStrileni();
    if (komponenty.schopnosti) komponenty.schopnosti->InitSchopnosti();
    // A defender looks further around before the turret turns all the way.
    if (Engine::mode == Mode::Defender && VR_Ovladani::instance) VR_Ovladani::instance->pohled.rozsah = {60, 60, 60};
}

// In VR the display hangs in the cabin or before the eyes; otherwise before the camera, lower
// in the turret modes.
void Litatko::VytvorKokpit() {
    Engine* e = Engine::instance;
    eng::Transform* sablona = e ? e->komponenty.kokpit.get() : nullptr;
    if (!sablona) return;
    eng::Camera* kamera = eng::Camera::main();
    eng::Transform* pohled = kamera ? &kamera->transform() : nullptr;
    if (VR_System::MamVR()) {
        // The cabin is chosen only when the toggle exists and is on; a missing toggle means before
        // the eyes.
        GUIToggleNastaveni* toggle = ChovaniKamery::instance ? ChovaniKamery::instance->komponenty.toggleKabina.get() : nullptr;
        if (toggle && toggle->VratToggleNastaveni()) Umisti(sablona, kabina.get(), {kokpit.pozice, kokpit.rotace, kokpit.velikost});
        else Umisti(sablona, PohledVR(pohled), {{0, -0.18f, 0.33f}, {0, -180, 0}, 1});
        return;
    }
    bool vez = Engine::mode == Mode::Cannoneer || Engine::mode == Mode::Defender;
    if (vez) Umisti(sablona, pohled, {{-0.055f, -0.077f, 0.165f}, {-12, -190, 4}, 0.3f});
    else Umisti(sablona, pohled, {{0, -0.066f, 0.14f}, {-10.4f, 180, 0}, 0.3f});
}

eng::GameObject* Litatko::Umisti(eng::Transform* sablona, eng::Transform* rodic, const KokpitNastaveni& kde) {
    eng::GameObject* kokpitObjekt = eng::Instantiate(sablona->gameObject(), rodic);
    eng::Transform& k = kokpitObjekt->transform();
    // The placement is local to the new parent, so the numbers are offsets from the cabin or
    // camera and not world positions.
    k.SetLocalPosition(kde.pozice);
    k.SetLocalEulerAngles(kde.rotace);
    k.SetLocalScale(eng::Vector3(kde.velikost));
    kokpitInstance_ = kokpitObjekt;
    return kokpitObjekt;
}

void Litatko::OnDestroy() {
    if (kokpitInstance_) eng::Destroy(kokpitInstance_.get());
}

void Litatko::SpustStrileni() {
    LitatkoStrileni* zbran = komponenty.strileni.get();
    if (zbran && !zbran->strely.start.empty()) {
        // Ending the earlier firing loop keeps a second activation from running two of them at
        // once.
        StopRoutine(strileni_);
        strileni_ = StartRoutine(zbran->Strilej());
        if (zbran->audioSource) {
            zbran->audioSource->SetVolume(0.3f);
            if (EngineZvuky::instance) zbran->audioSource->SetClip(EngineZvuky::instance->strileni);
        }
    }
    // Reported for machines without a gun as well. Only the pointer is tested, so a gun with no
    // barrels still reports true.
    if (EngineStrileni::instance) EngineStrileni::instance->NastavStrileni(zbran != nullptr);
}

void Litatko::Update() {
    // With the cube there is no hover, speed, lean or engine sound here; an inactive machine still
    // slides.
    if (VR_System::MamMergeCube()) {
        if (!aktivni) PosouvejAnimace();
        return;
    }
    // Hover has to stop with the run: UkonciHru hands the body to physics, and Levituj would
    // overwrite its local position each frame.
    if (!RunSkoncil()) Levituj();
    else if (animator) {
        animator->SetFloat(stranaHash, 0);
        animator->SetFloat(vyskaHash, 0);
    }
    if (!aktivni) {
        PosouvejAnimace();
        return;
    }
    // Naklon reads Engine::instance without a check and relies on this test.
    if (RunBezi()) {
        NastavRychlost();
        Naklon();
    }
    ZvukMotoru();
}

// An axis whose hover is off keeps its last result, which is 0 if it never ran.
void Litatko::Levituj() {
    if (levitaceVyskova.aktivni) vysledekLevitaceVyskova = Krok(levitaceVyskova, casKrivkyLevitaceVyskova);
    if (levitaceDopredna.aktivni) vysledekLevitaceDopredna = Krok(levitaceDopredna, casKrivkyLevitaceDopredna);
    transform().SetLocalPosition({0, vysledekLevitaceVyskova, vysledekLevitaceDopredna});
}

// The lean follows the steering at its own pace and mirrors with the traps.
void Litatko::Naklon() {
    if (!animator) return;
    eng::Vector2 volant = Volant();
    // With a pace of 2, a sensitivity of 1 and a 0.02 s frame the step is 0.04, so a full lean
    // from the centre takes 25 frames, half a second.
    float krok = rychlost.nabehAnimace * eng::Time::deltaTime() * Engine::instance->citlivost;
    animaceStrana = eng::MoveTowards(animaceStrana, volant.x, krok);
    animaceVyska = eng::MoveTowards(animaceVyska, volant.y, krok);
    EnginePast* past = EnginePast::instance;
    // Only the value sent to the animator is mirrored. The eased value keeps its sign, so a trap
    // that starts or ends flips the lean at once.
    animator->SetFloat(stranaHash, past && past->PretocJoystickHorizontalne() ? -animaceStrana : animaceStrana);
    if (Engine::mode == Mode::Horizon) return;
    float vyska = animaceVyska * Engine::instance->invertControl;
    animator->SetFloat(vyskaHash, past && past->PretocJoystickVertikalne() ? -vyska : vyska);
}

// The engine sings with the steering; slow motion and pauses hush it.
void Litatko::ZvukMotoru() {
    if (!au) return;
    eng::Vector2 volant = Volant();
    // Only a scale of exactly 1 counts as normal time, so a slow motion has to finish by setting 1
    // and not stop just short of it.
    if (eng::Time::timeScale() == 1.f) {
        // The pitch is 0.8 with the stick at rest, 1.2 with one axis at half, and 2.4 with both
        // axes at full.
        au->SetPitch((std::abs(volant.y) + std::abs(volant.x)) * 0.8f + 0.8f);
        return;
    }
    float k = eng::Clamp01(float(eng::Time::realtimeSinceStartup()));
    au->SetPitch(au->pitch() + (0 - au->pitch()) * k);
}

void Litatko::NastavRychlost() {
    if (Engine::mode == Mode::Defender) {
        // The flag is set before the start, so the countdown begins once although this runs each
        // frame.
        if (!defenderRychlostVolan) {
            defenderRychlostVolan = true;
            StartRoutine(DefenderRychlost());
        }
        return;
    }
    // Fast flight raises the base by half and returns early, so the gained speed does not grow
    // meanwhile. A base of 40 with 20 gained gives 80 instead of 60.
    if (EnginePast::instance && EnginePast::instance->RychlyLet()) {
        rychlostLetu = zrychlovani + rychlostLetuZakladni * 1.5f;
        return;
    }
    // The sum uses the gain from before this frame's growth, which therefore shows one frame
    // later.
    rychlostLetu = rychlostLetuZakladni + zrychlovani;
    switch (Engine::mode) {
        // The gain grows by the first number each second up to the second: Madness needs 34
        // seconds to reach its 170. Modes not named here keep the gain they have.
        case Mode::Madness: NastavZrychlovani(5, 170); break;
        case Mode::Horizon: NastavZrychlovani(6, 200); break;
        case Mode::KOTH:
        case Mode::MOS: NastavZrychlovani(3, 100); break;
        default: break;
    }
}

void Litatko::NastavZrychlovani(float rychlostRustu, float maximum) {
    zrychlovani = eng::Clamp(zrychlovani + eng::Time::deltaTime() * rychlostRustu, 0.f, maximum);
}

// A fixed start, not scaled by the size unit, lost at 10 a second of game time.
eng::Routine Litatko::DefenderRychlost() {
    rychlostLetu = 70;
    while (true) {
        // From 70 the speed runs out after about seven seconds. NastavRychlost returns early in
        // this mode, so it does not overwrite the value.
        rychlostLetu -= 10 * eng::Time::deltaTime();
        if (rychlostLetu <= 0) {
            rychlostLetu = 0;
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void Litatko::MergeCubeZarovnani() { StartRoutine(ZarovnaniKostky()); }

eng::Routine Litatko::ZarovnaniKostky() {
    // The cube may be found before the run starts, so the turn waits; the manager is read only
    // after the wait.
    co_await eng::WaitUntil([] { return RunBezi(); });
    MergeCubeManager* kostka = MergeCubeManager::instance;
    // The target lies so far ahead that a small sideways offset hardly turns the machine: 3 units
    // to the side give about 0.06 degrees.
    if (kostka) transform().LookAt({0, 0, kostka->transform().position().z + 3000});
}

// A positive posun moves towards lower x. With animation only the target moves and PosouvejAnimace
// catches up; without it both values shift equally, so a slide already under way keeps its
// remaining distance.
void Litatko::PosunLitatko(int posun, bool animace) {
    kamPosunout -= float(posun);
    if (animace) return;
    animovanyPosun -= float(posun);
    eng::Vector3 p = transform().position();
    transform().SetPosition({animovanyPosun, p.y, p.z});
}

// Switches the direct children of the particle object and leaves that object's own state alone.
void Litatko::NastavAnimace(bool stav) {
    if (komponenty.partikly)
        for (eng::Transform* c : komponenty.partikly->transform().children()) c->gameObject().SetActive(stav);
    if (!au) return;
    if (stav) au->Play();
    else au->Stop();
}

void Litatko::PosouvejAnimace() {
    // A 0.02 s frame closes 8 percent of the gap, so 10 units become 9.2. The clamp stops frames
    // longer than 0.25 s from overshooting the target.
    animovanyPosun += (kamPosunout - animovanyPosun) * eng::Clamp01(eng::Time::deltaTime() * 4);
    eng::Vector3 p = transform().position();
    transform().SetPosition({animovanyPosun, p.y, p.z});
    eng::Camera* kamera = eng::Camera::main();
    if (kamera) NastavViditelnost(glm::distance(kamera->transform().position(), transform().position()) <= kDohled);
}

void Litatko::NastavViditelnost(bool nastav) {
    // The stored state is empty at first, so the first call is applied whichever value it brings;
    // later ones search the renderers only on a change.
    if (stavViditelnosti == nastav) return;
    stavViditelnosti = nastav;
    // Only the renderers are switched off. The object stays active, so Update keeps running and
    // can show it again.
    for (eng::Renderer* r : gameObject().GetComponentsInChildren<eng::Renderer>()) r->SetEnabled(nastav);
}

void Litatko::OnTriggerEnter(eng::Collider& other) {
    if (!aktivni) return;
    // In this mode contacts with other tags are ignored, and the end comes without the hand
    // vibration or the log line.
    if (Engine::mode == Mode::Defender) {
        if (other.CompareTag("Enemy")) UkonciHru();
        return;
    }
    if (!Smrtelny(other)) return;
    UkonciHru();
    Otres();
    eng::Logf("Konec hry [Litatko]: {} | {}", other.tag(), other.gameObject().name());
}

bool Litatko::Smrtelny(const eng::Collider& other) const {
    // A tag that is not listed is deadly, so a new harmless object needs its tag in the list.
    for (std::string_view tag : kNeskodne)
        if (other.CompareTag(tag)) return false;
    return !(other.CompareTag("Enemy") && Engine::mode == Mode::Destroyer);
}

// Once per machine: the crash shakes the view and the pointing hand.
void Litatko::Otres() {
    if (vibrace) return;
    vibrace = true;
    if (VR_Kontroler::instance) VR_Kontroler::instance->XROvladac.ProvedVibraciAktivniOvladac(0.2f, 0.6f);
}

void Litatko::UkonciHru() {
    if (RunSkoncil()) return;
    if (rb) {
        // The body must stop being kinematic before the blast, because a kinematic body ignores
        // forces. The blast sits two units ahead along the world's forward axis and pushes the
        // machine back.
        rb->SetIsKinematic(false);
        rb->SetUseGravity(true);
        rb->AddExplosionForce(400, transform().position() + 2.f * eng::kForward, 2);
    }
    EngineStrileni* strileni = EngineStrileni::instance;
    // The explosion becomes a child of the machine, so it follows the falling wreck.
    if (strileni && strileni->vybuch.player) eng::Instantiate(*strileni->vybuch.player, &transform());
    if (Engine::instance) Engine::instance->KonecHryMetoda();
    // As a solid collider the wreck can hit the scenery instead of passing through it.
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetIsTrigger(false);
    if (ChovaniKamery::instance) ChovaniKamery::instance->ShakeKamery();
    if (EngineKokpit::instance) EngineKokpit::instance->gameObject().SetActive(false);
}

}  // namespace hra
