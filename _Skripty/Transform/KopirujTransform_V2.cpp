/*
 * Both followers run the same cycle: Start resolves the objects, then LateUpdate aligns the pivot
 * once per switching on and copies the driver's pose to it on each frame while aktivni holds. The
 * alignment stores the gap to the driver as the controlled object's place under the pivot, so
 * moving the pivot carries the object along. Switching aktivni off clears the done flag, which
 * makes the next start align afresh.
 */
#include "_Skripty/Transform/KopirujTransform_V2.h"

#include "engine/core/time.h"

namespace hra {
namespace {

// Input of one follow step, shared by both generations. The older one leaves the offsets at their
// defaults, zero and the identity rotation, which change nothing.
struct Sledovani {
    bool pozice, rotace, lerp;
    float rychlost;
    eng::Vector3 offsetPozice{0};
    eng::Quaternion offsetRotace{1, 0, 0, 0};
};

// The pivot goes onto the driver; the controlled object keeps its world pose.
void SrovnejPivot(eng::Transform& pivot, eng::Transform& rizeny, const eng::Transform& ridici) {
    // Read before the pivot moves, because an object hanging below it is carried along. If pivot
    // and object are the same transform, writing the pose back simply undoes the move.
    const eng::Vector3 p = rizeny.position();
    const eng::Quaternion q = rizeny.rotation();
    pivot.SetPositionAndRotation(ridici.position(), ridici.rotation());
    rizeny.SetPositionAndRotation(p, q);
}

void Nasleduj(eng::Transform& pivot, const eng::Transform& ridici, const Sledovani& s) {
    const float krok = s.rychlost * eng::Time::unscaledDeltaTime();
    if (s.pozice) {
        // This offset is added along world axes and does not turn with the driver.
        eng::Vector3 cil = ridici.position() + s.offsetPozice;
        // Covers a share of the remaining gap: speed 10 over 0.02 s moves 0.2 of the way. A 0.2 s
        // frame would give 2, so the clamp to 1 makes it land on the target instead of passing it.
        pivot.SetPosition(s.lerp ? eng::Lerp(pivot.position(), cil, eng::Clamp01(krok)) : cil);
    }
    if (s.rotace) {
        // Multiplied on the right, so this offset turns within the driver's own frame.
        eng::Quaternion cil = ridici.rotation() * s.offsetRotace;
        pivot.SetRotation(s.lerp ? eng::Slerp(pivot.rotation(), cil, krok) : cil);
    }
}

eng::Transform* PodleTagu(const std::string& tag) {
    eng::GameObject* go = eng::GameObject::FindWithTag(tag);
    return go ? &go->transform() : nullptr;
}

}  // namespace

void KopirujTransform_V2::Start() { StartRoutine(NajdiObjekty()); }

eng::Routine KopirujTransform_V2::NajdiObjekty() {
    // Looks again each frame until the tag turns up. The controlled object is searched for only
    // after the driver is found.
    if (ridici.najdi.aktivni) {
        while (!PodleTagu(ridici.najdi.tag)) co_await eng::NextFrame{};
        ridici.objekt = PodleTagu(ridici.najdi.tag);
    }
    if (rizeny.najdi.aktivni) {
        while (!PodleTagu(rizeny.najdi.tag)) co_await eng::NextFrame{};
        rizeny.objekt = PodleTagu(rizeny.najdi.tag);
    }
    // Comes last because the controlled object may only just have been found.
    if (!rizeny.parent) rizeny.parent = rizeny.objekt;
}

void KopirujTransform_V2::NastavOffsetPivotu() {
    if (eng::Transform* pivot = Pivot(); pivot && ridici.objekt && rizeny.objekt)
        SrovnejPivot(*pivot, *rizeny.objekt, *ridici.objekt);
}

void KopirujTransform_V2::LateUpdate() {
    if (!ridici.objekt || !rizeny.objekt) return;
    if (!aktivni) {
        provedeno = false;
        return;
    }
    if (!provedeno) {
        NastavOffsetPivotu();
        provedeno = true;
    }
    // The offset's rotation is only worked out when the rotation is followed.
    eng::Quaternion offsetRotace = transformace.rotace ? offsetRotace_.Of(rizeny.offset.rotace) : eng::Quaternion(1, 0, 0, 0);
    // Pivot() cannot be null here: it falls back to rizeny.objekt, tested above.
    Nasleduj(*Pivot(), *ridici.objekt,
             {transformace.pozice, transformace.rotace, lerp.aktivni, lerp.rychlost, rizeny.offset.pozice, offsetRotace});
}

// An object not sought by tag falls back to this component's own transform. One sought in vain
// keeps its assigned reference, if any, and is not looked for again.
void KopirujTransform::Start() {
    if (najdiRidiciObjekt) {
        if (eng::Transform* t = PodleTagu(ridiciObjektTag)) ridiciObjekt = t;
    } else {
        ridiciObjektTag.clear();
        if (!ridiciObjekt) ridiciObjekt = &transform();
    }
    if (najdiRizenyObjekt) {
        if (eng::Transform* t = PodleTagu(rizenyObjektTag)) rizenyObjekt = t;
    } else {
        rizenyObjektTag.clear();
        if (!rizenyObjekt) rizenyObjekt = &transform();
    }
    if (!rizenyObjektOffset) rizenyObjektOffset = rizenyObjekt;
}

// If the tag finds nothing, the passed objekt stays the driver. The done flag is untouched, so a
// follower already running goes over to the new driver without a new alignment.
void KopirujTransform::NastavObjekt(bool najdiPodleTagu, const std::string& tag, eng::Transform* objekt) {
    najdiRidiciObjekt = najdiPodleTagu;
    ridiciObjektTag = tag;
    ridiciObjekt = objekt;
    if (!najdiPodleTagu) return;
    if (eng::Transform* t = PodleTagu(tag)) ridiciObjekt = t;
}

void KopirujTransform::NastavOffsetPivotu() {
    if (rizenyObjektOffset && rizenyObjekt && ridiciObjekt) SrovnejPivot(*rizenyObjektOffset, *rizenyObjekt, *ridiciObjekt);
}

void KopirujTransform::LateUpdate() {
    if (!ridiciObjekt || !rizenyObjekt || !rizenyObjektOffset) return;
    if (!aktivni) {
        provedeno_ = false;
        return;
    }
    if (!provedeno_) {
        NastavOffsetPivotu();
        provedeno_ = true;
    }
    Nasleduj(*rizenyObjektOffset, *ridiciObjekt, {pozice, rotace, lerp, lerpRychlost});
}

}  // namespace hra
