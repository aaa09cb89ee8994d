#pragma once
// The headset rig's root component: the headset camera and head, the rig root, the hand
// anchors and the phone viewers' eye cameras. The reticle, pointer and gaze selection
// come with the rig's selection; the menus already ask for its press edge and reticle.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace hra {

class VR_Kamera : public eng::Component {
public:
    enum class TypStisknuti { Dolu = 0, Nahoru = 1, Drzeni = 2 };
    enum class StranaOvladaceNastaveni { Prava = 0, Leva = 1 };

    struct KvortaVR {
        eng::Ref<eng::Transform> gyroOffset;
        eng::Ref<eng::Camera> leveOko;
        eng::Ref<eng::Camera> praveOko;
    };
    struct OculusGO {
        std::vector<eng::Ref<eng::GameObject>> laser;
        eng::Ref<eng::Transform> leftHandAnchor;
        eng::Ref<eng::Transform> rightHandAnchor;
    };
    struct KontrolerViditelnostNastaveni {
        bool podleKurzoru = true;
        bool pouzeJeden = true;
    };
    struct OculusRift {
        eng::Ref<eng::GameObject> laser;
        eng::Ref<eng::Transform> leftHandAnchor;
        eng::Ref<eng::Transform> rightHandAnchor;
        KontrolerViditelnostNastaveni kontrolerViditelnost;
    };

    static inline VR_Kamera* instance = nullptr;

    KvortaVR kvortaVR;
    OculusGO oculusGO;
    OculusRift oculusRift;
    eng::Ref<eng::Camera> kamera;
    bool kurzorZobrazen = true;

    // The head: the headset camera's transform (null without a camera).
    eng::Transform* KameraTransform() const { return kamera ? &kamera->transform() : nullptr; }
    // The rig root.
    eng::Transform* InstanceTransform() const { return &transform(); }
    // The hand anchors of the headsets with hand controllers (the Go-like record when the
    // six-degree one has none); null when the rig has none.
    eng::Transform* LevaRuka() const;
    eng::Transform* PravaRuka() const;

    StranaOvladaceNastaveni KontrolerStrana() const { return kontrolerStrana_; }
    void SetKontrolerStrana(StranaOvladaceNastaveni strana) { kontrolerStrana_ = strana; }
    bool KontrolerStranaPrava() const { return kontrolerStrana_ == StranaOvladaceNastaveni::Prava; }
    bool KontrolerStranaLeva() const { return kontrolerStrana_ == StranaOvladaceNastaveni::Leva; }

    void ZobrazKurzor(bool zobraz) { kurzorZobrazen = zobraz; }
    void ZrusSelectableVybrane() {}
    bool StisknutiVRTlacitkaDolu() const { return false; }
    void NactiUlozenyVyberPohledem();
    bool VyberPohledem() const { return vyberPohledem_; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    StranaOvladaceNastaveni kontrolerStrana_ = StranaOvladaceNastaveni::Prava;
    bool vyberPohledem_ = false;
};

}  // namespace hra
