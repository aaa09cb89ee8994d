/*
 * Keeps a few flags about pointer, press and selection, and turns them into one visible state. The
 * event handlers change a flag and call Refresh, which picks the state by priority and hands it to
 * DoStateTransition to show on the target graphic. The event system owns the selection;
 * hasSelection_ only mirrors it through OnSelect and OnDeselect. Enabled selectables are
 * registered with the UiSystem, and FindSelectable searches that list to move the selection in a
 * direction.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/util/type_memo.h"

namespace eng {
namespace {

// Null when there is no canvas above; FindSelectable compares these results, so objects without a
// canvas count as one group.
Canvas* RootCanvasOf(const Component& c) {
    Canvas* canvas = c.gameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->rootCanvas() : nullptr;
}

// The point on the rectangle's edge in a local direction (its centre for a plain transform).
Vector3 EdgePoint(Transform& t, Vector3 localDirection) {
    auto* rt = dynamic_cast<RectTransform*>(&t);
    if (!rt) return Vector3(0);
    Rect r = rt->rect();
    Vector2 d(localDirection);
    // Dividing by the larger component stretches the direction until it touches the box. For a 200
    // x 100 rectangle, (0.6, 0.8) becomes (0.75, 1), which is 75 right and 50 up from the centre,
    // on the top edge. A zero direction stays at the centre.
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    if (m > 0) d /= m;
    return Vector3(r.center() + r.size() * d * 0.5f, 0);
}

// World position of the rectangle's middle rather than its pivot, so an off-centre pivot doesn't
// distort the distances compared in FindSelectable.
Vector3 CentreOf(Transform& t) {
    auto* rt = dynamic_cast<RectTransform*>(&t);
    return t.TransformPoint(rt ? Vector3(rt->rect().center(), 0) : Vector3(0));
}

}  // namespace

// Pointer, press and selection flags and the registry index are not copied: the copy starts idle
// and unregistered.
Selectable::Selectable(const Selectable& o)
    : Component(o),
      interactable_(o.interactable_),
      transition_(o.transition_),
      colors_(o.colors_),
      sprites_(o.sprites_),
      targetGraphic_(o.targetGraphic_),
      navigation_(o.navigation_) {}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; the object's own is only the fallback.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiSystem::Get().AddSelectable(*this);
    EventSystem* es = EventSystem::current();
    // OnDisable cleared the flag, so it is read back from the event system in case this object is
    // the selected one.
    hasSelection_ = es && es->currentSelectedGameObject() == &gameObject();
    Refresh(true);
}

void Selectable::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveSelectable(*this);
    // Cleared here so that a release or exit that never arrives can't leave the object pressed or
    // highlighted when it is enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    // Normal is passed directly, because Refresh would choose Disabled for an object that isn't
    // interactable.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    EventSystem* es = EventSystem::current();
    // interactable_ is already false at this point, so a refresh caused by the deselection shows
    // Disabled and not Normal.
    if (!on && es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    if (isActiveAndEnabled()) Refresh();
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    if (isActiveAndEnabled()) Refresh(true);
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    if (isActiveAndEnabled()) Refresh(true);
}

void Selectable::SetSpriteState(const SpriteState& s) {
    sprites_ = s;
    if (isActiveAndEnabled()) Refresh(true);
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    if (isActiveAndEnabled()) Refresh(true);
}

// The order of the tests is the priority. A selected object under the pointer shows Selected, not
// Highlighted, and a press shows over both; losing interactability hides all three.
SelectionState Selectable::currentSelectionState() const {
    if (!interactable_) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    if (transition_ == Transition::ColorTint) {
        const ColorBlock& c = colors_;
        Color tint = state == SelectionState::Highlighted ? c.highlightedColor
                     : state == SelectionState::Pressed   ? c.pressedColor
                     : state == SelectionState::Selected  ? c.selectedColor
                     : state == SelectionState::Disabled  ? c.disabledColor
                                                          : c.normalColor;
        g->CrossFadeColor(tint * c.colorMultiplier, instant ? 0.f : c.fadeDuration, true, true);
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        // Only an Image has a sprite to swap; with another kind of graphic the state isn't shown.
        if (!image) return;
        const SpriteState& s = sprites_;
        // SpriteState has no entry for Normal, so that state passes an empty sprite as the
        // override.
        image->SetOverrideSprite(state == SelectionState::Highlighted ? s.highlightedSprite
                                 : state == SelectionState::Pressed   ? s.pressedSprite
                                 : state == SelectionState::Selected  ? s.selectedSprite
                                 : state == SelectionState::Disabled  ? s.disabledSprite
                                                                      : Sprite{});
    }
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A call made while a selection change is under way is dropped, so handlers can't start a
    // nested one.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // With navigation mode None a press still shows but doesn't take the selection.
    if (interactable_ && navigation_.mode != NavigationMode::None && eventData.eventSystem)
        eventData.eventSystem->SetSelectedGameObject(&gameObject());
    // Set even when not interactable; the state stays Disabled since that is tested first.
    pointerDown_ = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press of the left one.
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    Refresh();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    Refresh();
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
        case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
        case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
        case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
        case MoveDirection::None: break;
    }
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // Without an enabled target the selection stays where it is.
    if (target && target->isActiveAndEnabled() && eventData.eventSystem)
        eventData.eventSystem->SetSelectedGameObject(&target->gameObject());
}

Selectable* Selectable::FindSelectableOnLeft() {
    // An explicit link is final: an empty one returns null and doesn't fall back to the automatic
    // search.
    if (navigation_.mode == NavigationMode::Explicit) return navigation_.selectOnLeft.get();
    return FindAutomatic(kLeft);
}

Selectable* Selectable::FindSelectableOnRight() {
    if (navigation_.mode == NavigationMode::Explicit) return navigation_.selectOnRight.get();
    return FindAutomatic(kRight);
}

Selectable* Selectable::FindSelectableOnUp() {
    if (navigation_.mode == NavigationMode::Explicit) return navigation_.selectOnUp.get();
    return FindAutomatic(kUp);
}

Selectable* Selectable::FindSelectableOnDown() {
    if (navigation_.mode == NavigationMode::Explicit) return navigation_.selectOnDown.get();
    return FindAutomatic(kDown);
}

Selectable* Selectable::FindAutomatic(Vector3 localDirection) {
    if (navigation_.mode != NavigationMode::Automatic) return nullptr;
    // The direction turns with the object, so left on a rotated object means its own left.
    return FindSelectable(transform().rotation() * localDirection);
}

// Scores each candidate by how far it lies along the direction over its squared distance, so a
// near one straight ahead beats a far one or one off to the side.
Selectable* Selectable::FindSelectable(Vector3 worldDirection) {
    Vector3 dir = Normalized(worldDirection);
    Vector3 localDir = Inverse(transform().rotation()) * dir;
    // Measured from the edge facing the direction, so the object's own size doesn't count as
    // distance.
    Vector3 from = transform().TransformPoint(EdgePoint(transform(), localDir));
    Canvas* canvas = RootCanvasOf(*this);
    UiSystem* ui = UiSystem::Find();
    if (!ui) return nullptr;
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : ui->selectables()) {
        if (s == this || !s->interactable_ || s->navigation_.mode == NavigationMode::None) continue;
        if (RootCanvasOf(*s) != canvas) continue;
        Vector3 to = CentreOf(s->transform()) - from;
        float along = Dot(dir, to);
        // Drops what lies behind or exactly sideways, and also keeps the division below from
        // meeting a zero distance.
        if (along <= 0) continue;
        // Straight ahead at 100 units scores 100 / 10000 = 0.01. At 200 units it is 0.005, and so
        // is a candidate 100 ahead and 100 aside.
        float score = along / SqrMagnitude(to);
        // On equal scores the one earlier in the list wins.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

Selectable* SelectableInParent(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (Selectable* s = MemoFirst<Selectable>(t->gameObject().components())) return s;
    return nullptr;
}

}  // namespace eng
