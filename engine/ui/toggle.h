#pragma once
// An on/off selectable. A click or submit flips it; its graphic (the check mark) is shown while
// it is on. onValueChanged runs synchronously, and only when the value really changed. In a
// group, turning one on turns the others off, and the last one on stays on unless the group
// allows switching off.
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"
#include "engine/core/event.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    void Flip();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace eng
