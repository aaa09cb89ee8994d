#pragma once
// Anything the player can select, press and navigate to. It shows its state (normal,
// highlighted under a pointer, pressed, selected, disabled) by tinting its target graphic or
// swapping the target image's sprite, and finds its neighbours for key and pad navigation:
// explicitly linked ones, or automatically the interactable selectable on the same canvas
// that lies most directly and nearest in the pressed direction.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/own_routine.h"

namespace eng {

class EventSystem;
class Selectable;
class UiSystem;

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of real time
};

struct SpriteState {
    Sprite highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

enum class NavigationMode { None, Automatic, Explicit };

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& o);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsInteractable() const { return interactable_; }

    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return sprites_; }
    void SetSpriteState(const SpriteState& s);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    const Navigation& navigation() const { return navigation_; }
    void SetNavigation(const Navigation& n) { navigation_ = n; }

    SelectionState currentSelectionState() const;
    // Selects this object in the current event system.
    void Select();

    Selectable* FindSelectable(Vector3 worldDirection);
    Selectable* FindSelectableOnLeft();
    Selectable* FindSelectableOnRight();
    Selectable* FindSelectableOnUp();
    Selectable* FindSelectableOnDown();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void Refresh(bool instant = false) { DoStateTransition(currentSelectionState(), instant); }
    // Selects target (when there is one) through the event that asked.
    void Navigate(AxisEventData& eventData, Selectable* target);

private:
    friend class UiSystem;
    Selectable* FindAutomatic(Vector3 localDirection);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState sprites_;
    Ref<Graphic> targetGraphic_;
    Navigation navigation_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    int registryIndex_ = -1;
};

// The first selectable on the object or above it, as GetComponentInParent<Selectable> finds it,
// for lookups made on every frame's hits.
Selectable* SelectableInParent(const GameObject& go);

}  // namespace eng
