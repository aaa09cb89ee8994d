#pragma once
// Makes one object follow another's position and rotation with fixed offsets, optionally
// smoothed, while `aktivni` is set (the VR rig switches its hand followers with it).
//
// The pivot is what moves: when following starts it is put on the driver while the controlled
// object keeps its world pose, so the controlled object keeps its place relative to the driver.
// Smoothing counts real frame time, so followers keep up while a panel pauses the game.
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/held_euler.h"

namespace hra {

class KopirujTransform_V2 : public eng::Component {
public:
    struct TransformaceNastaveni {
        bool pozice = true;
        bool rotace = true;
    };
    struct LerpNastaveni {
        bool aktivni = false;
        float rychlost = 10;
    };
    struct NajdiObjekt {
        bool aktivni = false;
        std::string tag;
    };
    struct RidiciObjektNastaveni {
        NajdiObjekt najdi;
        eng::Ref<eng::Transform> objekt;
    };
    struct OffsetNastaveni {
        eng::Vector3 pozice{0};
        eng::Vector3 rotace{0};
    };
    struct RizenyObjektNastaveni {
        NajdiObjekt najdi;
        OffsetNastaveni offset;
        eng::Ref<eng::Transform> parent;
        eng::Ref<eng::Transform> objekt;
    };

    std::string popis;
    bool aktivni = false;
    TransformaceNastaveni transformace;
    LerpNastaveni lerp;
    RidiciObjektNastaveni ridici;
    RizenyObjektNastaveni rizeny;
    bool provedeno = false;

    void Proved(bool stav) { aktivni = stav; }
    void NastavOffsetPivotu();
    eng::Routine NajdiObjekty();

    void Start() override;
    void LateUpdate() override;

private:
    eng::Transform* Pivot() const { return rizeny.parent ? rizeny.parent.get() : rizeny.objekt.get(); }

    eng::HeldEuler offsetRotace_;
};

// The older generation: no offsets, found by tag once.
class KopirujTransform : public eng::Component {
public:
    std::string popis;
    bool aktivni = false;
    bool pozice = true;
    bool rotace = true;
    bool lerp = false;
    float lerpRychlost = 10;
    bool najdiRidiciObjekt = false;
    std::string ridiciObjektTag = "Player";
    eng::Ref<eng::Transform> ridiciObjekt;
    bool najdiRizenyObjekt = false;
    std::string rizenyObjektTag = "Zbran";
    eng::Ref<eng::Transform> rizenyObjekt;
    eng::Ref<eng::Transform> rizenyObjektOffset;

    void NastavObjekt(bool najdiPodleTagu, const std::string& tag, eng::Transform* objekt);
    void NastavOffsetPivotu();

    void Start() override;
    void LateUpdate() override;

private:
    bool provedeno_ = false;
};

}  // namespace hra
