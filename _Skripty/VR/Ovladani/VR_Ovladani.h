#pragma once
// VR steering: the hand controller by the player's scheme (tilt, thumbstick, swipe, touch)
// or, without a controller, the direction the player looks, as one three-component value
// the steering aggregator maps into its two axes while a VR mode is on.
#include "engine/core/world.h"
#include "engine/util/curve.h"

namespace hra {

class VR_Ovladani : public eng::Component {
public:
    enum class TypLerp { Lerp = 0, MoveTowards = 1 };
    enum class DetekceOsy { X = 0, Y = 1, Z = 2 };

    struct LerpRychlost {
        float tam = 16;
        float zpet = 5;
    };
    struct TouchNastaveni {
        LerpRychlost lerpRychlostX;
        LerpRychlost lerpRychlostY;
    };
    struct SwipeNastaveni {
        LerpRychlost lerpRychlostX;
        LerpRychlost lerpRychlostY;
        bool invertniY = false;
    };
    struct NaklonVertikalniNastaveni {
        eng::Vector3 nasobic{2, 2, 1};
        eng::Vector3 offset{0, -30, 0};
        // The response to each smoothed component; empty reads the value unchanged.
        eng::AnimationCurve prubeh;
        float lerpRychlost = 30;
        bool horizontalniOptimalizace = false;
    };
    struct ThumbstickNastaveni {
        bool aktivniVzdy = false;
        LerpRychlost lerpRychlost;
    };
    struct KontrolerNastaveni {
        TouchNastaveni touch;
        SwipeNastaveni swipe;
        NaklonVertikalniNastaveni naklonVertikalni;
        ThumbstickNastaveni thumbstick;
        eng::Ref<eng::Transform> offsetOvladace;
        eng::Ref<eng::Transform> orientaceOvladace;
        eng::Transform* OffsetOvladace() const { return offsetOvladace.get(); }
        eng::Transform* OrientaceOvladace() const { return orientaceOvladace.get(); }
    };
    struct PohledNastaveni {
        bool aktivni = true;
        TypLerp typLerp = TypLerp::Lerp;
        float lerpRychlost = 20;
        eng::Vector3 rozsah{20, 20, 20};
        eng::Vector3 offset{0, 0, 0};
    };
    struct LandscapeNastaveni {
        bool aktivni = false;
        eng::Ref<eng::GameObject> canvas;
    };

    static inline VR_Ovladani* instance = nullptr;
    // The landscape hint has been started in this process.
    static inline bool orientaceTestovana = false;

    bool kruhovyVysledekJoysticku = true;
    LandscapeNastaveni landscapeTest;
    KontrolerNastaveni kontroler;
    PohledNastaveni pohled;
    eng::Vector3 vysledekJoysticku{0, 0, 0};
    eng::Ref<eng::Transform> gyroObjekt;
    eng::Vector3 uhelLerp{0, 0, 0};
    eng::Vector3 uhel{0, 0, 0};

    eng::Transform* GyroObjekt() const { return gyroObjekt.get(); }
    void SetGyroObjekt(eng::Transform* t) { gyroObjekt = eng::Ref<eng::Transform>(t); }

    void OffsetRotace();
    // Yaw, pitch and roll of `orientace` in degrees, signed, offset and clamped to the range.
    static eng::Vector3 VratUhel(const eng::Transform& orientace, eng::Vector3 offset, eng::Vector3 rozsah);
    // Each component divided by its range, 0 where the range is 0.
    static eng::Vector3 NormalizujUhel(eng::Vector3 uhel, eng::Vector3 rozsah);
    static float NormalizujUhelSlozka(float uhel, float rozsah) { return rozsah == 0 ? 0.f : uhel / rozsah; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Which rule sets the value; false when none applies.
    bool Kontroler(eng::Vector3& vysledek);
    bool Pohled(eng::Vector3& vysledek);
    void PridavnyThumbstick(eng::Vector3& vysledek);
    eng::Vector3 UhlyHlavy(const eng::Transform& hlava);
    eng::Routine VytvorObjekty();
    eng::Routine TestOrientace();
    eng::Routine TestDotyku();

    eng::RoutineHandle testOrientace_;
    // The head's last forward and right and the angles worked out from them.
    struct Hlava {
        eng::Vector3 vpred{0}, vpravo{0}, uhly{0};
        bool znamy = false;
    };
    Hlava hlava_;
};

class VR_OvladaniPozicovani : public eng::Component {
public:
    static inline VR_OvladaniPozicovani* instance = nullptr;
    eng::Ref<eng::Transform> nulovaPozice;
    float rozsah = 10;
    eng::Vector3 offset{0, 0, 0};
    eng::Vector3 vysledekJoysticku{0, 0, 0};

    void NulovaPozice(bool) {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
