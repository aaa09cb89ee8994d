#pragma once
// One flying machine: its type, speeds, hover, cockpit placement, gun and abilities. The
// machine does not move itself: the run controller reads RychlostLetu each physics step and
// drives the body the machine hangs under. Each frame the machine works out its speed for the
// mode, hovers and follows the steering with its lean; it ends the run on a deadly contact.
#include <optional>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Litatko/LitatkoSchopnosti.h"
#include "_Skripty/_Engine/Litatko/LitatkoStrileni.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/curve.h"

namespace hra {

class Litatko : public eng::Component {
public:
    struct Rychlost {
        float let = 40;
        float zataceni = 40;
        // Per second: how fast the lean follows the steering.
        float nabehAnimace = 2;
    };
    struct Levitace {
        bool aktivni = false;
        eng::AnimationCurve krivka;  // over 0..1
        float rychlost = 1;          // curve time per second
    };
    struct KokpitNastaveni {
        eng::Vector3 pozice{0, 0, 0};
        eng::Vector3 rotace{0, 0, 0};
        float velikost = 1;
    };
    struct TrepaniNastaveni {
        float hodnota = 0.001f;
        eng::Ref<eng::Transform> trepani;
    };
    struct KomponentyNastaveni {
        eng::Ref<eng::Transform> kameraPozice;
        eng::Ref<eng::GameObject> partikly;
        eng::Ref<LitatkoSchopnosti> schopnosti;
        eng::Ref<LitatkoStrileni> strileni;
    };

    Engine::Mode typ = Engine::Mode::Explorer;
    Rychlost rychlost;
    Levitace levitaceVyskova;
    Levitace levitaceDopredna;
    eng::Ref<eng::Transform> kabina;
    KokpitNastaveni kokpit;
    TrepaniNastaveni trepani;
    KomponentyNastaveni komponenty;

    eng::Ref<eng::Rigidbody> rb;
    eng::Ref<eng::AudioSource> au;
    // Leans the model by "Strana" and "Vyska".
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Transform> tr;
    float kamPosunout = 0;
    float animovanyPosun = 0;
    float animaceStrana = 0;
    float animaceVyska = 0;
    float casKrivkyLevitaceVyskova = 0;
    float casKrivkyLevitaceDopredna = 0;
    bool aktivni = false;
    float rychlostLetu = 0;
    float rychlostLetuZakladni = 0;
    float zrychlovani = 0;
    float vysledekLevitaceVyskova = 0;
    float vysledekLevitaceDopredna = 0;
    bool defenderRychlostVolan = false;
    int stranaHash = 0;
    int vyskaHash = 0;
    std::optional<bool> stavViditelnosti;
    bool vibrace = false;

    // Garage machines farther than this from the camera are not drawn.
    static constexpr float kDohled = 19.8f;

    bool Aktivni() const { return aktivni; }
    void SetAktivni(bool stav);
    // The stored speed times the turbo factor; without abilities the factor is 1.
    float RychlostLetu() const;
    void SetRychlostLetu(float r) { rychlostLetu = r; }
    float RychlostLetuZakladni() const { return rychlostLetuZakladni; }
    void SetRychlostLetuZakladni(float r) { rychlostLetuZakladni = r; }

    void NastavRychlost();
    void NastavZrychlovani(float rychlostRustu, float maximum);
    eng::Routine DefenderRychlost();
    void MergeCubeZarovnani();
    void PosunLitatko(int posun, bool animace);
    void NastavAnimace(bool stav);
    void PosouvejAnimace();
    void NastavViditelnost(bool nastav);
    void UkonciHru();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDestroy() override;

private:
    void VytvorKokpit();
    eng::GameObject* Umisti(eng::Transform* sablona, eng::Transform* rodic, const KokpitNastaveni& kde);
    void SpustStrileni();
    void Levituj();
    void Naklon();
    void ZvukMotoru();
    bool Smrtelny(const eng::Collider& other) const;
    void Otres();
    eng::Routine ZarovnaniKostky();

    eng::RoutineHandle strileni_;
    int kostkaHook_ = 0;
    // The display made for this run; under a kept headset rig it would outlive the scene.
    eng::Ref<eng::GameObject> kokpitInstance_;
};

}  // namespace hra
