/*
 * Turns pointer samples and navigation commands into handler calls on scene objects. A pointer
 * sample first updates its record with a position and the front raycast hit, then goes through
 * press, release, enter and exit, and drag, in that order. The record carries the state between
 * frames: what was pressed, what may be dragged and what the pointer is over. Navigation skips the
 * pointers and goes straight to the selected object.
 */
#include "engine/ui/event_system.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/handlers.h"
#include "engine/ui/input_module.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/util/log.h"
#include "engine/util/type_memo.h"

namespace eng {
namespace {

// The gap is measured from press to press in unscaled time, so pausing or slowing the game does
// not change it.
constexpr float kDoubleClickSeconds = 0.3f;

GameObject* ParentObject(GameObject* go) {
    Transform* p = go ? go->transform().parent() : nullptr;
    return p ? &p->gameObject() : nullptr;
}

// The nearest object that is an ancestor of (or is) both.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* g = a; g; g = ParentObject(g))
        if (b->transform().IsChildOf(g->transform())) return g;
    return nullptr;
}

}  // namespace

// Copies the settings only: the copy starts with no selection and no pointer records.
EventSystem::EventSystem(const EventSystem& o)
    : Component(o), dragThreshold_(o.dragThreshold_), sendNavigation_(o.sendNavigation_) {}

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Find();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() { UiSystem::Get().AddEventSystem(*this); }

void EventSystem::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveEventSystem(*this);
}

// Only the current system feeds input, and only its first enabled module runs; later modules on
// the object are skipped.
void EventSystem::Update() {
    if (current() != this) return;
    for (const auto& c : gameObject().components())
        if (auto* module = MemoCast<BaseInputModule>(c.get()); module && module->enabled()) {
            module->Process(*this);
            return;
        }
}

// Selecting the object that is already selected sends no events. The selecting_ flag rejects calls
// made from inside OnDeselect or OnSelect, which would otherwise nest one selection change in
// another.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) {
        LogErrorf("EventSystem: selecting \"{}\" while a selection is being made; ignored", go ? go->name() : "none");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData data(this);
    ui::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two events: OnDeselect still sees the old selection, OnSelect already
    // sees the new one.
    selected_ = go;
    ui::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (eventData.isRay) ui::RaycastWorld(eventData.ray, results);
    else ui::RaycastScreen(eventData.position, results);
}

void EventSystem::RaycastRay(const Ray& ray, std::vector<RaycastResult>& results) { ui::RaycastWorld(ray, results); }

PointerEventData* EventSystem::FindPointer(int pointerId) {
    for (auto& p : pointers_)
        if (p->inUse && p->pointerId == pointerId) return p.get();
    return nullptr;
}

// Records are held by unique_ptr, so a returned reference stays valid when pointers_ grows. A
// reused slot is reset first, so nothing from its former pointer leaks into the new one.
PointerEventData& EventSystem::GetPointer(int pointerId) {
    if (PointerEventData* p = FindPointer(pointerId)) return *p;
    PointerEventData* slot = nullptr;
    for (auto& p : pointers_)
        if (!p->inUse) slot = p.get();
    if (!slot) slot = pointers_.emplace_back(std::make_unique<PointerEventData>(this)).get();
    *slot = PointerEventData(this);
    slot->pointerId = pointerId;
    slot->inUse = true;
    return *slot;
}

void EventSystem::ProcessScreenPointer(int pointerId, Vector2 position, bool pressed, bool released) {
    PointerEventData& d = GetPointer(pointerId);
    d.isRay = false;
    // The first sample has no earlier position to compare with, so its delta is zero.
    d.delta = d.positionKnown ? position - d.position : Vector2(0);
    d.position = position;
    d.positionKnown = true;
    ui::RaycastScreen(position, hits_);
    d.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    ProcessPointer(d, pressed, released);
}

void EventSystem::ProcessRayPointer(int pointerId, const Ray& ray, bool pressed, bool released) {
    PointerEventData& d = GetPointer(pointerId);
    d.isRay = true;
    d.ray = ray;
    ui::RaycastWorld(ray, hits_);
    d.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    // The position is in the local units of the canvas that was hit, so the drag threshold counts
    // those units here. With no canvas hit the last position stays and the delta is zero.
    Vector2 position = d.position;
    if (Canvas* c = d.pointerCurrentRaycast.canvas.get(); c && c->rectTransform())
        position = Vector2(c->rectTransform()->InverseTransformPoint(d.pointerCurrentRaycast.worldPosition));
    d.delta = d.positionKnown ? position - d.position : Vector2(0);
    d.position = position;
    d.positionKnown = true;
    ProcessPointer(d, pressed, released);
}

// Sends exit events only. A press or drag still in progress gets no up or end event from here, so
// process the release first.
void EventSystem::RemovePointer(int pointerId) {
    PointerEventData* d = FindPointer(pointerId);
    if (!d) return;
    ExitAndEnter(*d, nullptr);
    *d = PointerEventData(this);
}

// Press comes before release, so both in one frame can still make a click. Release comes before
// drag and clears pointerDrag, so a released pointer drags nothing in that frame.
void EventSystem::ProcessPointer(PointerEventData& d, bool pressed, bool released) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    if (pressed) ProcessPress(d, over);
    if (released) ProcessRelease(d, over);
    // Read again because press and release handlers have run since over was fetched.
    ExitAndEnter(d, d.pointerCurrentRaycast.gameObject.get());
    ProcessDrag(d);
}

// Pressing the selected object or a child without its own select handler keeps the selection;
// pressing anything else, or nothing, clears it. Selecting the new object is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    if (ui::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& d, GameObject* over) {
    d.eligibleForClick = true;
    d.delta = Vector2(0);
    d.dragging = false;
    // Set before OnPointerDown runs, so a handler can turn the threshold off for this press.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over);
    // Enter events thus arrive before the down event.
    ExitAndEnter(d, over);
    GameObject* press = ui::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler the click handler is remembered instead, so that the release can
    // still match it.
    if (!press) press = ui::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    // Presses on one object at 10.0, 10.2 and 10.6 seconds count 1, 2 and 1, as the last gap of
    // 0.4 is too long.
    d.clickCount = press && press == d.lastPress.get() && now - d.clickTime < kDoubleClickSeconds ? d.clickCount + 1 : 1;
    d.clickTime = now;
    d.pointerPress = press;
    d.rawPointerPress = over;
    d.pointerDrag = ui::GetEventHandler<IDragHandler>(over);
}

void EventSystem::ProcessRelease(PointerEventData& d, GameObject* over) {
    GameObject* press = d.pointerPress.get();
    ui::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ui::GetEventHandler<IPointerClickHandler>(over);
    // The up event goes to the pressed object wherever the pointer is; the click also needs that
    // object to be the nearest click handler under the pointer now.
    if (press && press == clickHandler && d.eligibleForClick)
        ui::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    d.eligibleForClick = false;
    // Null when a drag took the press away, so the next press starts counting at 1 again.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (d.dragging) ui::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
}

bool EventSystem::ShouldStartDrag(const PointerEventData& d) const {
    if (!d.useDragThreshold) return true;
    Vector2 moved = d.position - d.pressPosition;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
    // starts the drag; (6, 7) gives 85 and does not.
    return glm::dot(moved, moved) >= float(dragThreshold_ * dragThreshold_);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    if (!d.pointerDrag || !d.IsPointerMoving()) return;
    if (!d.dragging && ShouldStartDrag(d)) {
        ui::Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // A drag takes the press from the pressed object: it gets its release now and no click.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        // On later frames of the drag pointerPress is already null, and Execute does nothing for
        // null.
        ui::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    ui::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// Moving from A/B/X to A/C exits X, then B, and enters C; the shared parent A hears nothing. With
// no common parent, or a null side, the whole chain is walked.
void EventSystem::ExitAndEnter(PointerEventData& d, GameObject* target) {
    GameObject* old = d.pointerEnter.get();
    if (old == target) return;
    GameObject* common = CommonRoot(old, target);
    for (GameObject* g = old; g && g != common; g = ParentObject(g))
        ui::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    // Set between the loops, so exit handlers see the old object and enter handlers the new one.
    d.pointerEnter = target;
    for (GameObject* g = target; g && g != common; g = ParentObject(g))
        ui::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

// Only the selected object itself is asked, not its parents. This does not change the selection;
// the handler decides what a move means.
bool EventSystem::SendMove(MoveDirection direction) {
    if (!sendNavigation_) return false;
    AxisEventData data(this);
    data.moveDir = direction;
    data.moveVector = direction == MoveDirection::Left    ? Vector2(-1, 0)
                      : direction == MoveDirection::Right ? Vector2(1, 0)
                      : direction == MoveDirection::Up    ? Vector2(0, 1)
                      : direction == MoveDirection::Down  ? Vector2(0, -1)
                                                          : Vector2(0);
    return ui::Execute<IMoveHandler>(selected_.get(), [&](IMoveHandler& h) { h.OnMove(data); });
}

bool EventSystem::SendSubmit() {
    if (!sendNavigation_) return false;
    BaseEventData data(this);
    return ui::Execute<ISubmitHandler>(selected_.get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

}  // namespace eng
