#pragma once
// The records the event system hands to handlers.
#include "engine/core/gameobject.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/geometry.h"

namespace eng {

class Canvas;
class EventSystem;
class RectTransform;

// One interface object under a pointer.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Canvas> canvas;
    float distance = 0;         // along the ray in world units; 0 on an overlay canvas
    Vector3 worldPosition{0};
    Vector3 worldNormal{0};
    Vector2 screenPosition{0};
    int sortingOrder = 0;
    int depth = 0;              // draw order in its canvas: higher is drawn later, in front
    bool overlay = false;
    bool isValid() const { return gameObject.get() != nullptr; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    EventSystem* eventSystem;
    bool used = false;
    void Use() { used = true; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector{0};
};

enum class InputButton { Left, Right, Middle };

// The live record of one pointer: the mouse (pointerId -1), a finger (its finger id) or a fed
// pointer such as a VR controller. It follows the pointer from press to release.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = -1;
    InputButton button = InputButton::Left;
    // Screen pixels, origin bottom left. For a ray pointer: the hit point in its canvas's units.
    Vector2 position{0};
    Vector2 delta{0};
    Vector2 pressPosition{0};

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (a click goes to it)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the object that takes a drag from this press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    // A press handler may clear it to take drags from the first movement (sliders do).
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    // A pointer that is a ray in the world rather than a point on the screen.
    bool isRay = false;
    Ray ray;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    // Where the pointer meets the rectangle's plane, in the rectangle's own space; false when
    // it does not meet it (parallel, behind the ray, or no camera for a world-space canvas).
    bool LocalPoint(const RectTransform& rt, Vector2& local) const;

    // The record keeps its slot in the event system between presses.
    bool inUse = false;
    bool positionKnown = false;
};

}  // namespace eng
