#pragma once
// The root of a headset rig: its camera and head, the per-headset hands and lasers, and the
// reticle, a small world-space canvas whose ring fills while the player dwells on a control.
// Each frame it finds the control under the reticle and runs the selection routine for it: a
// select press (or, with gaze selection, a full ring) acts on the control. On headsets with
// two hand controllers it decides which hand points and moves the reticle and laser to it.
#include <string>
#include <vector>

#include "_Skripty/Transform/KopirujTransform_V2.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"

namespace hra {

class VR_SelectableNastaveni;

class VR_Kamera : public eng::Component {
public:
    enum class TypStisknuti { Dolu = 0, Nahoru = 1, Drzeni = 2 };
    enum class StranaOvladaceNastaveni { Prava = 0, Leva = 1 };

    struct KvortaVR {
        struct Oci {
            float vzdalenost = 10;
            float roztec = 0.03f;
        };
        eng::Ref<eng::Transform> gyroOffset;
        eng::Ref<eng::Camera> leveOko;
        eng::Ref<eng::Camera> praveOko;
        Oci oci;
    };
    struct DaydreamVR {
        eng::Ref<eng::Renderer> controllerVisual;
        eng::Ref<eng::GameObject> laser;
        eng::Ref<eng::GameObject> instantPreview;
    };
    struct OculusGO {
        std::vector<eng::Ref<eng::GameObject>> laser;
        eng::Ref<eng::Transform> leftHandAnchor;
        eng::Ref<eng::Transform> rightHandAnchor;
    };
    struct KontrolerViditelnostNastaveni {
        bool podleKurzoru = true;  // hand models follow the reticle's visibility
        bool pouzeJeden = true;    // only the pointing hand's model is shown
    };
    struct OculusRift {
        eng::Ref<eng::GameObject> laser;
        eng::Ref<eng::Transform> leftHandAnchor;
        eng::Ref<eng::Transform> rightHandAnchor;
        KontrolerViditelnostNastaveni kontrolerViditelnost;
    };
    struct PicoVR {
        eng::Ref<eng::GameObject> laser;
        eng::Ref<eng::Transform> leftEye;
        eng::Ref<eng::Transform> rightEye;
        eng::Ref<eng::Transform> pvrController0;
        eng::Ref<eng::Transform> pvrController1;
    };
    struct Reticle {
        struct PosunNastaveni {
            float rychlost = 10;  // easing rate of the reticle distance
            float uhel = 0;       // downward tilt of the pointer on the hand, degrees
            eng::Ref<eng::Transform> levyOvladac;
            eng::Ref<eng::Transform> pravyOvladac;
        };
        bool aktivni = true;
        PosunNastaveni posun;
        float autoAktivace = 2;  // dwell seconds
        eng::Ref<eng::Transform> canvas;
        eng::Ref<eng::Image> progress;
    };
    struct KopirujTransformNastaveni {
        eng::Ref<KopirujTransform_V2> levyOvladac;
        eng::Ref<KopirujTransform_V2> pravyOvladac;
        eng::Ref<KopirujTransform_V2> gamepad;
    };

    static inline VR_Kamera* instance = nullptr;

    KvortaVR kvortaVR;
    DaydreamVR daydreamVR;
    OculusGO oculusGO;
    OculusRift oculusRift;
    PicoVR picoVR;
    Reticle reticle;
    eng::Ref<eng::Camera> kamera;
    KopirujTransformNastaveni kopirujTransform;

    // The VR select press; false during the rig's first second.
    bool StisknutiVRTlacitka(TypStisknuti typ);
    bool StisknutiVRTlacitkaDolu() { return StisknutiVRTlacitka(TypStisknuti::Dolu); }
    bool StisknutiVRTlacitkaNahoru() { return StisknutiVRTlacitka(TypStisknuti::Nahoru); }
    bool StisknutiVRTlacitkaDrzeni() { return StisknutiVRTlacitka(TypStisknuti::Drzeni); }

    void ZobrazKurzor(bool stav);
    // True without a panel manager, else whether the reticle is shown.
    bool Kurzor() const;
    void SetKurzor(bool stav) { ZobrazKurzor(stav); }

    void ZrusSelectableVybrane();
    void ZastavProvedSelectable();
    void NactiUlozenyVyberPohledem();
    // The control under the reticle this frame: the selection routine follows it.
    void ZjisteniSelectable();

    // The head: the headset camera's transform (null without a camera).
    eng::Transform* KameraTransform() const { return kamera ? &kamera->transform() : nullptr; }
    // The rig root.
    eng::Transform* InstanceTransform() const { return &transform(); }
    // The hand anchors of the headsets with hand controllers (the Go-like record when the
    // six-degree one has none); null when the rig has none.
    eng::Transform* LevaRuka() const;
    eng::Transform* PravaRuka() const;
    StranaOvladaceNastaveni KontrolerStrana() const { return kontrolerStrana_; }
    void SetKontrolerStrana(StranaOvladaceNastaveni strana);
    bool KontrolerStranaPrava() const { return kontrolerStrana_ == StranaOvladaceNastaveni::Prava; }
    bool KontrolerStranaLeva() const { return kontrolerStrana_ == StranaOvladaceNastaveni::Leva; }
    // The pointing hand; null (and a red log line) before the hand routine ran or on a headset
    // without one.
    eng::Transform* KontrolerTransform();
    bool MuzuMenitStranu() const { return muzuMenitStranu_; }
    void SetMuzuMenitStranu(bool stav) { muzuMenitStranu_ = stav; }
    bool Init() const { return init_; }
    void SetInit(bool stav) { init_ = stav; }
    // The renderer belongs to a tracked-hand model.
    static bool Ruce(const eng::Renderer& renderer);

    // Read by the state dump and tests.
    bool VyberPohledem() const { return vyberPohledem_; }
    eng::Selectable* soucasneVybrane() const { return soucasneVybrane_.get(); }
    float vzdalenostReticleAnimace() const { return vzdalenostReticleAnimace_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PripravReticle();
    void ReticleVelikost(eng::Vector3 zasah);
    void ProvedSelectable(eng::Selectable& sel);
    void ProvedSelectableKonec();
    void VyprazdniKruh();
    void ViditelnostRiftOvladace();
    void NastavViditelnost(eng::Transform& kotva, bool zobraz);
    bool DotykUvnitr(TypStisknuti typ) const;
    bool FasadaStisk(TypStisknuti typ) const;
    void PouzijStranu(StranaOvladaceNastaveni strana);
    eng::Routine SelectableRutina(eng::Ref<eng::Selectable> sel);
    eng::Routine ReticlePocitani(float T);
    eng::Routine OculusRiftOvladacStrana();
    eng::Routine PrehodNaGamepad(const char* vrTyp);
    static void ProvedAkci(eng::Selectable& sel);

    float puvodniVzdalenost_ = 1;
    int slepyKrajLevy_ = 0;
    int slepyKrajPravy_ = 0;
    eng::Vector3 puvodniScale_{1};
    eng::Ref<eng::Transform> reticleImageTransform_;
    StranaOvladaceNastaveni kontrolerStrana_ = StranaOvladaceNastaveni::Prava;
    bool init_ = false;
    bool kurzorZobrazen_ = false;
    bool muzuMenitStranu_ = true;
    bool muzuMenitJednou_ = true;
    eng::RoutineHandle rutinaStrana_;
    eng::RoutineHandle rutinaSelectable_;
    eng::RoutineHandle rutinaKruh_;
    float casOdLoadu_ = 0;
    bool vyberPohledem_ = false;
    float vzdalenostReticleAnimace_ = 0;
    eng::Ref<eng::Selectable> soucasneVybrane_;
    eng::Ref<eng::Selectable> predchoziVybrane_;
    bool pocitadloProslo_ = false;
    // Reused every frame, so the check allocates nothing.
    std::vector<eng::RaycastResult> vysledky_;
    std::vector<eng::Renderer*> renderery_;
};

}  // namespace hra
