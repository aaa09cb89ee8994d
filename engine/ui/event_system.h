#pragma once
// The interface's event hub: one selected object, pointers routed to what they are over, and
// key or pad navigation between selectables. The current event system runs the input module
// on its object every frame (in Update); without an enabled module nothing is fed, but code
// (a VR pointer, a test) can still feed pointers and navigation directly.
//
// Pointers: a press goes to the nearest handler of the object under the pointer; a drag starts
// once the pointer moved pixelDragThreshold from the press and goes to the nearest drag
// handler; a click is a press and release on the same object and no drag in between.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"

namespace eng {

class BaseInputModule;

class EventSystem : public Component {
public:
    // Pointer ids: -1 is the mouse's left button, 0 and up are fingers; ids from kFedPointerBase
    // down are free for fed pointers (controllers).
    static constexpr int kMousePointer = -1;
    static constexpr int kFedPointerBase = -100;

    EventSystem() = default;
    EventSystem(const EventSystem& o);

    // The first enabled event system; null when there is none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Null clears the selection. Deselect goes to the old object, then select to the new one.
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents() const { return sendNavigation_; }
    void SetSendNavigationEvents(bool on) { sendNavigation_ = on; }

    // Everything under the pointer, front to back: overlay canvases first, then by sorting order,
    // then nearer world-space canvases, then later drawn (later siblings) first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // World-space canvases along a ray in the world.
    void RaycastRay(const Ray& ray, std::vector<RaycastResult>& results);

    // The live record of a pointer, made on first use; null from FindPointer when there is none.
    PointerEventData& GetPointer(int pointerId);
    PointerEventData* FindPointer(int pointerId);
    // One frame of a screen pointer: where it is and whether its button went down or up.
    void ProcessScreenPointer(int pointerId, Vector2 position, bool pressed, bool released);
    // One frame of a pointer that is a ray in the world, with its own press.
    void ProcessRayPointer(int pointerId, const Ray& ray, bool pressed, bool released);
    // The pointer is gone (a lifted finger): it leaves what it was over and its record is freed.
    void RemovePointer(int pointerId);

    // Navigation and submit go to the selected object; true when a handler took them.
    bool SendMove(MoveDirection direction);
    bool SendSubmit();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessPointer(PointerEventData& data, bool pressed, bool released);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over);
    void ProcessDrag(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);
    bool ShouldStartDrag(const PointerEventData& data) const;

    Ref<GameObject> selected_;
    bool selecting_ = false;
    int dragThreshold_ = 10;
    bool sendNavigation_ = true;
    // Records are kept for reuse, so a new finger in a warm game allocates nothing.
    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    std::vector<RaycastResult> hits_;
};

}  // namespace eng
