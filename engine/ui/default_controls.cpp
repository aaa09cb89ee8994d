/*
 * Assembles widgets out of plain objects: each builder makes a root rect, adds the behaviour
 * component, builds the child parts and then hands those parts to the component. All UI objects
 * pass through CreateRect, which gives them their size and their parent's layer. Layout is done
 * with anchors and offsets, so parts that are stretched follow when a scene resizes the root.
 * Where a part is stretched and then given its own offsets, Stretch has to come first, as it
 * overwrites all four.
 */
#include "engine/ui/default_controls.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace eng {
namespace {

constexpr Color kPanel{1, 1, 1, 0.39f};
constexpr Color kControl{1, 1, 1, 1};
constexpr Color kDark{0.2f, 0.2f, 0.2f, 1};
constexpr Color kFill{0.45f, 0.6f, 0.9f, 1};

// The cast is unchecked: it holds only for objects created with a RectTransform, as CreateRect
// does.
RectTransform& RectOfObject(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

Image* ImageChild(Transform* parent, std::string name, Color color, Vector2 size = {100, 100}) {
    Image* image = DefaultControls::CreateImage(parent, std::move(name), size);
    image->SetColor(color);
    return image;
}

Text* Label(Transform* parent, std::string text, TextAnchor align) {
    Text* t = DefaultControls::CreateText(parent, std::move(text), "Label");
    t->SetColor(kDark);
    t->SetAlignment(align);
    return t;
}

// Anchored on the left edge of the parent, vertically centred.
void AtLeft(RectTransform& rt, Vector2 size, float x) {
    rt.SetAnchorMin({0, 0.5f});
    rt.SetAnchorMax({0, 0.5f});
    rt.SetSizeDelta(size);
    // The position refers to the pivot, so with a centred pivot half the width is added to put the
    // left edge at x: size 10 at x 5 gives position 10, and the part covers 5 to 15.
    rt.SetAnchoredPosition({x + size.x * 0.5f, 0});
}

}  // namespace

RectTransform* DefaultControls::CreateRect(std::string name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    RectTransform& rt = RectOfObject(*go);
    rt.SetSizeDelta(size);
    // The layer is copied once, at creation. Changing the parent's layer afterwards does not reach
    // children already built.
    if (parent) go->SetLayer(parent->gameObject().layer());
    return &rt;
}

void DefaultControls::Stretch(RectTransform& rt, float inset) {
    rt.SetAnchorMin(Vector2(0));
    rt.SetAnchorMax(Vector2(1));
    rt.SetOffsetMin(Vector2(inset));
    // The upper offsets are negative to move inwards: an inset of 4 in a 100 wide parent leaves 4
    // to 96.
    rt.SetOffsetMax(Vector2(-inset));
}

Canvas* DefaultControls::CreateCanvas(std::string name, RenderMode mode) {
    RectTransform* rt = CreateRect(std::move(name), nullptr);
    // A root has no parent to take a layer from, so it is set here, before any children are built,
    // and they pick it up through CreateRect.
    rt->gameObject().SetLayer(5);  // "UI"
    Canvas* canvas = rt->gameObject().AddComponent<Canvas>();
    canvas->SetRenderMode(mode);
    // Only an overlay canvas gets a scaler; for the other render modes a scene has to add one
    // itself if it wants it.
    if (mode == RenderMode::ScreenSpaceOverlay) rt->gameObject().AddComponent<CanvasScaler>();
    return canvas;
}

EventSystem* DefaultControls::CreateEventSystem(std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    auto* system = go->AddComponent<EventSystem>();
    go->AddComponent<StandaloneInputModule>();
    return system;
}

Image* DefaultControls::CreatePanel(Transform* parent, std::string name) {
    Image* image = ImageChild(parent, std::move(name), kPanel);
    // Replaces the default 100x100 size that ImageChild gave it, so the panel fills its parent.
    Stretch(*image->rectTransform());
    return image;
}

Image* DefaultControls::CreateImage(Transform* parent, std::string name, Vector2 size) {
    return CreateRect(std::move(name), parent, size)->gameObject().AddComponent<Image>();
}

Text* DefaultControls::CreateText(Transform* parent, std::string text, std::string name, Vector2 size) {
    Text* t = CreateRect(std::move(name), parent, size)->gameObject().AddComponent<Text>();
    t->SetText(text);
    return t;
}

Button* DefaultControls::CreateButton(Transform* parent, std::string label, std::string name) {
    Image* background = ImageChild(parent, std::move(name), kControl, {160, 30});
    auto* button = background->gameObject().AddComponent<Button>();
    Text* text = CreateText(&background->transform(), std::move(label));
    text->SetColor(kDark);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Rays pass through the label and hit the background, the object that carries the Button.
    text->SetRaycastTarget(false);
    Stretch(*text->rectTransform());
    return button;
}

Toggle* DefaultControls::CreateToggle(Transform* parent, std::string label, std::string name) {
    RectTransform* root = CreateRect(std::move(name), parent, {160, 20});
    auto* toggle = root->gameObject().AddComponent<Toggle>();
    Image* background = ImageChild(root, "Background", kControl, {20, 20});
    AtLeft(*background->rectTransform(), {20, 20}, 0);
    Image* check = ImageChild(&background->transform(), "Checkmark", kDark, {12, 12});
    check->SetRaycastTarget(false);
    Text* text = Label(root, std::move(label), TextAnchor::MiddleLeft);
    Stretch(*text->rectTransform());
    // Leaves room for the 20 wide box and a gap of 4. The other edges stay as Stretch set them.
    text->rectTransform()->SetOffsetMin({24, 0});
    toggle->SetTargetGraphic(background);
    toggle->SetGraphic(check);
    // The toggle starts checked. Set after the checkmark is assigned, and without running
    // listeners, as this is only the starting state.
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

Slider* DefaultControls::CreateSlider(Transform* parent, std::string name) {
    RectTransform* root = CreateRect(std::move(name), parent, {160, 20});
    auto* slider = root->gameObject().AddComponent<Slider>();
    Image* background = ImageChild(root, "Background", kControl);
    Stretch(*background->rectTransform());
    // Five off the top and bottom of the 20 high root leave a bar 10 high.
    background->rectTransform()->SetOffsetMin({0, 5});
    background->rectTransform()->SetOffsetMax({0, -5});
    RectTransform* fillArea = CreateRect("Fill Area", root);
    Stretch(*fillArea);
    fillArea->SetOffsetMin({5, 5});
    // On the 160 wide root this area covers 5 to 145 and the handle's area 10 to 150. Both are 140
    // wide, so the same fraction of either is the same distance; change the insets of one only
    // together with the other.
    fillArea->SetOffsetMax({-15, -5});
    Image* fill = ImageChild(fillArea, "Fill", kFill);
    fill->rectTransform()->SetSizeDelta({10, 0});
    RectTransform* handleArea = CreateRect("Handle Slide Area", root);
    Stretch(*handleArea);
    handleArea->SetOffsetMin({10, 0});
    handleArea->SetOffsetMax({-10, 0});
    Image* handle = ImageChild(handleArea, "Handle", kDark);
    // Half of the 20 wide handle equals the area's inset of 10, so a handle centred on either end
    // of the area stays within the slider.
    handle->rectTransform()->SetSizeDelta({20, 0});
    slider->SetFillRect(fill->rectTransform());
    slider->SetHandleRect(handle->rectTransform());
    slider->SetTargetGraphic(handle);
    return slider;
}

namespace {

// Template/Viewport/Content/Item with "Item Background", "Item Checkmark" and "Item Label".
RectTransform* MakeListTemplate(Dropdown& dropdown, Transform* parent) {
    Image* list = ImageChild(parent, "Template", kControl);
    RectTransform* rt = list->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    // Anchored along the parent's bottom edge with the pivot at its own top, the list hangs
    // downwards, 2 below the parent. The size delta of 0 across stretched anchors keeps it as wide
    // as the parent.
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 150});
    rt->SetAnchoredPosition({0, -2});
    ScrollRect* scroll = list->gameObject().AddComponent<ScrollRect>();
    RectTransform* viewport = DefaultControls::CreateRect("Viewport", rt);
    DefaultControls::Stretch(*viewport);
    RectTransform* content = DefaultControls::CreateRect("Content", viewport);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    // One item of 20 plus 8 of padding, with the item placed 4 below the top. Dropdown::FillList
    // takes the padding from the difference of these two heights, so they have to be changed
    // together.
    content->SetSizeDelta({0, 28});
    content->SetAnchoredPosition({0, 0});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    RectTransform* item = DefaultControls::CreateRect("Item", content);
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({1, 1});
    item->SetPivot({0.5f, 1});
    item->SetSizeDelta({0, 20});
    item->SetAnchoredPosition({0, -4});
    auto* toggle = item->gameObject().AddComponent<Toggle>();
    Image* background = ImageChild(item, "Item Background", kControl);
    DefaultControls::Stretch(*background->rectTransform());
    Image* check = ImageChild(item, "Item Checkmark", kDark, {10, 10});
    // The checkmark covers 5 to 15, which is why the label below starts at 20.
    AtLeft(*check->rectTransform(), {10, 10}, 5);
    check->SetRaycastTarget(false);
    Text* label = Label(item, "Option", TextAnchor::MiddleLeft);
    DefaultControls::Stretch(*label->rectTransform());
    label->rectTransform()->SetOffsetMin({20, 1});
    label->SetRaycastTarget(false);
    toggle->SetTargetGraphic(background);
    toggle->SetGraphic(check);
    // This points at the label inside the template. Dropdown::FillList uses its place below the
    // Toggle to find the matching label in each copied item.
    dropdown.SetItemText(label);
    return rt;
}

}  // namespace

Dropdown* DefaultControls::CreateDropdown(Transform* parent, const std::vector<std::string>& options, std::string name) {
    Image* background = ImageChild(parent, std::move(name), kControl, {160, 30});
    auto* dropdown = background->gameObject().AddComponent<Dropdown>();
    Text* caption = Label(&background->transform(), "", TextAnchor::MiddleLeft);
    Stretch(*caption->rectTransform());
    caption->rectTransform()->SetOffsetMin({10, 6});
    // The 25 on the right keeps the text clear of the arrow, which is 12 wide and centred 15 from
    // the edge, so it takes up 9 to 21.
    caption->rectTransform()->SetOffsetMax({-25, -7});
    caption->SetRaycastTarget(false);
    Image* arrow = ImageChild(&background->transform(), "Arrow", kDark, {12, 8});
    arrow->rectTransform()->SetAnchorMin({1, 0.5f});
    arrow->rectTransform()->SetAnchorMax({1, 0.5f});
    arrow->rectTransform()->SetAnchoredPosition({-15, 0});
    arrow->SetRaycastTarget(false);
    // SetTemplate also deactivates the template, so it stays hidden until Show makes a copy of it.
    dropdown->SetTemplate(MakeListTemplate(*dropdown, &background->transform()));
    dropdown->SetCaptionText(caption);
    // Refreshes the caption assigned above, so it shows the first option, or nothing when there
    // are no options.
    dropdown->AddOptions(options);
    return dropdown;
}

ScrollRect* DefaultControls::CreateScrollView(Transform* parent, std::string name, Vector2 size) {
    Image* background = ImageChild(parent, std::move(name), kPanel, size);
    auto* scroll = background->gameObject().AddComponent<ScrollRect>();
    RectTransform* viewport = CreateRect("Viewport", &background->transform());
    Stretch(*viewport);
    RectTransform* content = CreateRect("Content", viewport);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    // Twice the height of the view, 400 for the default 200, so there is something to scroll
    // before a scene sets its own height.
    content->SetSizeDelta({0, size.y * 2});
    content->SetAnchoredPosition({0, 0});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    return scroll;
}

}  // namespace eng
