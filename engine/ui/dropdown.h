#pragma once
// A selectable that shows one of its options in a caption text and opens a list of all of them.
//
// The list is made from a template: an inactive RectTransform (usually a child of the
// dropdown) holding a Toggle for one item and, somewhere in that item, the item text. Show
// copies the template, makes one item per option (their toggles show the chosen one), puts it
// on top of the canvas with a blocker behind it that closes the list when clicked, and selects
// the chosen item for key and pad navigation. Choosing an item sets the value and closes.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/core/event.h"

namespace eng {

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        Sprite image;
    };

    Event<int> onValueChanged;

    Dropdown() = default;
    Dropdown(const Dropdown& o);

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; onValueChanged only on a change.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();

    Text* captionText() const { return caption_.get(); }
    void SetCaptionText(Text* t);
    RectTransform* templateRect() const { return template_.get(); }
    void SetTemplate(RectTransform* rt);
    Text* itemText() const { return itemText_.get(); }
    void SetItemText(Text* t) { itemText_ = t; }

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    // The open list's object, or null.
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void Choose(int index);
    GameObject* MakeBlocker(RectTransform& canvasRoot);
    bool FillList(GameObject& list);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<RectTransform> template_;
    Ref<Text> itemText_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace eng
