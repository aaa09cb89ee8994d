#pragma once
// A link between two places of the navigation mesh that the mesh itself does not join (a jump
// down, a gap, a ledge). Its object is the link's owner: a character reads the owner's other
// components (an override of how to cross it). Links are taken into the mesh when it is built.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

class OffMeshLink : public Component {
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    // How far to the side of its end points the link still reaches the mesh.
    float width = 1.f;
    bool biDirectional = true;
    bool activated = true;
};

// The link an agent stands on: its ends in the direction it is crossed, and its owner.
struct OffMeshLinkData {
    bool valid = false;
    bool activated = false;
    Vector3 startPos{0.f};
    Vector3 endPos{0.f};
    OffMeshLink* offMeshLink = nullptr;
    GameObject* owner = nullptr;
};

}  // namespace eng
