#pragma once
// Per-scene VR activation: behind a black cover, creates or re-uses the headset rig for the
// VR mode, turns the scene's canvas into a world-space panel, runs the mode's XR start and
// recentre; without VR restores the scene camera and canvas and destroys kept rig objects.
// Afterwards the rig follows a scene object and the canvas moves to named layouts.
#include <string>
#include <vector>

#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace hra {

class VR_Nastaveni : public eng::Component {
public:
    struct Sledovani {
        bool parent = false;
        std::string tag = "<off>";
        eng::Ref<eng::Transform> objekt;
        bool pozice = true;
        bool rotace = false;
    };
    struct GUITransformaceTyp {
        std::string nazevGUIPozice;
        bool parentJeRoot = false;
        bool parentJeVRKamera = false;
        bool parentJeGyroObjekt = false;
        eng::Ref<eng::Transform> parent;
        bool transformace = true;
        eng::Vector2 widthHeight{600, 500};
        eng::Vector3 position{0, 3.15f, -3};
        eng::Vector3 rotation{0, 0, 0};
        float scale = 0.003f;
        bool pozicePodleKamery = false;
        float pozicePodleKameryRychlost = 0;
    };
    struct VRKomponentyTyp {
        std::string popis;
        std::vector<VR_System::VR> typVR{VR_System::VR::GoogleVRTlacitkove};
        std::vector<eng::Ref<eng::GameObject>> ostatni;
        eng::Ref<eng::GameObject> kameraSystem;
    };
    struct VRTransformaceTyp {
        bool aktivni = false;
        std::string tag;
        eng::Ref<eng::Transform> objekt;
        eng::Vector3 pozice{0, 0, 0};
    };

    static inline VR_Nastaveni* instance = nullptr;

    bool aktualizujBarvyKamery = false;
    eng::Vector2 clippingPlanes{0, 0};
    bool screenSpaceOverlayPro2D = false;
    bool vynutRecenter = false;
    Sledovani sledovani;
    int indexDefaultniGuiPozice = 0;
    std::vector<GUITransformaceTyp> GUITransformace;
    VRTransformaceTyp VRTransformace;
    std::vector<VRKomponentyTyp> VRKomponenty;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::GameObject> eventSystem;
    eng::Ref<eng::GameObject> kamera;
    std::string tagKamera = "<off>";
    eng::Ref<VR_Ovladani> VROvladani;

    void NastavVRGui(const std::string& nazevPozice);
    void NastavVRGuiIndex(int indexRozlozeni);
    void NastavCanvas(eng::Canvas& c, int indexRozlozeni);
    void Aktivace();
    void Deaktivace();
    int VratIndexAktivniVR() const;

    bool Init() const { return init_; }
    // The live headset rig (null outside VR or before the first frame).
    eng::Transform* InstanceKamera() const { return instanceKamera_.get(); }

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void InstancujObjekty();
    void ObrazovkaVypni();
    void ObrazovkaZapni();
    void DeaktivaceDontDestroy();
    void KvortaVRRecenter();
    void KopirujDoDialogu();
    void Sleduj();
    eng::Routine VRSettingsNastaveni(bool stav);
    eng::Routine PozicePodleKamery(eng::RectTransform* rt, int indexRozlozeni);
    eng::Vector3 PoziceRozlozeni(const GUITransformaceTyp& l) const;
    class VR_Kamera* Rig() const;

    bool init_ = false;
    eng::Ref<eng::Camera> kameraKomponenta_;
    eng::Ref<eng::GameObject> kameraCernaGO_;
    eng::Ref<eng::Transform> instanceKamera_;
    // The rig's component, read every frame: looked up again once it is gone or the rig changed.
    mutable eng::Ref<eng::Component> rig_;
    eng::RoutineHandle pozicePodleKamery_;
};

}  // namespace hra
