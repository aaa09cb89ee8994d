#pragma once
// A value between minValue and maxValue (whole numbers optionally), shown by a fill rect and a
// handle rect whose anchors follow the value. A press or drag on the slider sets the value at
// the pointer; Left/Right (or Down/Up for a vertical slider) step it by a tenth of the range,
// or by 1 with whole numbers. onValueChanged runs only when the value really changed.
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/core/event.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rt);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rt);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    int axis() const;
    bool reversed() const;
    float step() const { return wholeNumbers_ ? 1.f : (max_ - min_) * 0.1f; }
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vector2 grabOffset_{0};
};

}  // namespace eng
