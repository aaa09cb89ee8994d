/*
 * Builds a panel of widgets under a given parent and hands back pointers to the ones a test wants
 * to examine. BuildFixture creates the panel first and hangs the other widgets from it, so moving
 * or scaling the parent carries the whole set along. At places each one from its parent's lower
 * left corner, and the colour constants are shared with the checks that look for them in an image.
 * The returned struct only points at the widgets and frees nothing.
 */
#pragma once
// A fixture panel with one of each widget in its own plain colour, built the same on an overlay
// and on a world-space canvas, so a rendered image can be checked where each widget should be.
#include <string>

#include "engine/ui/ui.h"

namespace uitest {

// Each pair of these colours differs by at least 0.4 in some channel, so a comparison with a
// tolerance of 0.15 cannot take one for another. Keep that distance when adding a colour.
inline constexpr eng::Color kPanelColor{0.15f, 0.15f, 0.3f, 1};
inline constexpr eng::Color kButtonColor{0.9f, 0.1f, 0.1f, 1};
inline constexpr eng::Color kCheckColor{0.1f, 0.9f, 0.1f, 1};
inline constexpr eng::Color kFillColor{0.1f, 0.2f, 0.95f, 1};
inline constexpr eng::Color kHandleColor{0.95f, 0.9f, 0.1f, 1};
inline constexpr eng::Color kDropdownColor{0.9f, 0.1f, 0.9f, 1};
inline constexpr eng::Color kItemColor{0.1f, 0.9f, 0.9f, 1};
inline constexpr eng::Color kRadialColor{1, 0.5f, 0, 1};

// The widgets of a fixture panel, 560 x 680 units.
struct Fixture {
    eng::Image* panel;
    eng::Text* title;
    eng::Button* button;
    eng::Toggle* toggle;
    eng::Slider* slider;
    eng::Dropdown* dropdown;
    eng::ScrollRect* scroll;
    eng::Image* radial;
};

// The cast is unchecked, so the component must sit on an object whose transform is a
// RectTransform.
inline eng::RectTransform& Rt(eng::Component& c) { return static_cast<eng::RectTransform&>(c.transform()); }

// Centre measured from the parent's lower left corner.
inline void At(eng::RectTransform& rt, eng::Vector2 centre, eng::Vector2 size) {
    // With both anchors on one point the size delta is the full size and the anchored position is
    // an offset from that corner. The pivot is left as created, so the position means the centre
    // only while the pivot is in the middle.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(centre);
}

// For parts the widget offers no accessor to. The named child must exist and carry a Graphic, as
// neither lookup is checked.
inline void Tint(eng::Component& widget, const std::string& child, eng::Color c) {
    widget.transform().Find(child)->gameObject().GetComponent<eng::Graphic>()->SetColor(c);
}

inline Fixture BuildFixture(eng::Transform& parent, eng::Vector2 centre) {
    using eng::DefaultControls;
    Fixture f{};
    f.panel = DefaultControls::CreateImage(&parent, "Fixture", {560, 680});
    At(Rt(*f.panel), centre, {560, 680});
    f.panel->SetColor(kPanelColor);
    // From here on centres are in panel units, so they do not depend on where the panel itself was
    // put.
    eng::Transform* p = &f.panel->transform();

    f.title = DefaultControls::CreateText(p, "UI FIXTURE", "Title");
    At(Rt(*f.title), {280, 640}, {500, 50});
    f.title->SetFontSize(36);
    f.title->SetAlignment(eng::TextAnchor::MiddleCenter);

    f.button = DefaultControls::CreateButton(p, "PLAY", "Play");
    At(Rt(*f.button), {150, 560}, {200, 60});
    f.button->targetGraphic()->SetColor(kButtonColor);
    eng::Text* label = f.button->GetComponentInChildren<eng::Text>();
    label->SetColor(eng::Color::white());
    label->SetFontSize(30);

    f.toggle = DefaultControls::CreateToggle(p, "ON", "Toggle");
    At(Rt(*f.toggle), {420, 560}, {200, 40});
    // The box is 40 wide and is moved by half of that to sit at the toggle's left end. The label
    // then starts at 48, which leaves 8 units between them.
    Rt(*f.toggle->targetGraphic()).SetSizeDelta({40, 40});
    Rt(*f.toggle->targetGraphic()).SetAnchoredPosition({20, 0});
    Rt(*f.toggle->graphic()).SetSizeDelta({28, 28});
    f.toggle->graphic()->SetColor(kCheckColor);
    auto* toggleLabel = f.toggle->transform().Find("Label")->gameObject().GetComponent<eng::Text>();
    toggleLabel->rectTransform()->SetOffsetMin({48, 0});
    toggleLabel->SetColor(eng::Color::white());
    toggleLabel->SetFontSize(24);

    f.slider = DefaultControls::CreateSlider(p, "Slider");
    At(Rt(*f.slider), {280, 470}, {440, 40});
    Tint(*f.slider, "Background", eng::Color::gray());
    // fillRect is only the rectangle, so the colour is set on the Graphic beside it.
    f.slider->fillRect()->gameObject().GetComponent<eng::Graphic>()->SetColor(kFillColor);
    f.slider->targetGraphic()->SetColor(kHandleColor);
    // Half way, so that the track shows fill on the left, the handle in the middle and bare
    // background on the right.
    f.slider->SetValue(0.5f);

    f.dropdown = DefaultControls::CreateDropdown(p, {"Low", "Medium", "High"}, "Quality");
    At(Rt(*f.dropdown), {280, 390}, {300, 50});
    f.dropdown->targetGraphic()->SetColor(kDropdownColor);
    f.dropdown->captionText()->SetFontSize(30);
    f.dropdown->captionText()->SetColor(eng::Color::black());
    f.dropdown->SetValue(1);

    f.scroll = DefaultControls::CreateScrollView(p, "List", {220, 260});
    At(Rt(*f.scroll), {150, 190}, {220, 260});
    f.scroll->GetComponent<eng::Image>()->SetColor({0.05f, 0.05f, 0.05f, 1});
    eng::RectTransform* content = f.scroll->content();
    // Six cells of 80 with five gaps of 20 need 580 units, so 600 holds them and is well over the
    // 260 of the view. The lower items therefore have to be clipped.
    content->SetSizeDelta({0, 600});
    auto* grid = content->gameObject().AddComponent<eng::GridLayoutGroup>();
    grid->SetCellSize({200, 80});
    grid->SetSpacing({0, 20});
    // A single column keeps the items stacked. The 200 wide cells are centred in the 220 wide
    // list.
    grid->SetConstraint(eng::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    for (int i = 0; i < 6; ++i) DefaultControls::CreateImage(content, "Item " + std::to_string(i))->SetColor(kItemColor);

    f.radial = DefaultControls::CreateImage(p, "Radial", {200, 200});
    At(Rt(*f.radial), {420, 190}, {200, 200});
    f.radial->SetColor(kRadialColor);
    f.radial->SetType(eng::ImageType::Filled);
    f.radial->SetFillMethod(eng::FillMethod::Radial360);
    // One quarter of the circle, which leaves the other three free to show the panel.
    f.radial->SetFillAmount(0.25f);
    return f;
}

}  // namespace uitest
