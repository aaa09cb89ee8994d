#pragma once
// Builders of the standard widgets with their usual parts, for scene builders and tests.
// Every part is a named child ("Text", "Background", "Checkmark", "Label", "Fill Area/Fill",
// "Handle Slide Area/Handle", "Template/Viewport/Content/Item", "Viewport/Content"), drawn in
// plain colours; a scene restyles them after building.
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/ui/canvas.h"

namespace eng {

class Button;
class Dropdown;
class EventSystem;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

struct DefaultControls {
    // An object with a RectTransform of this size, centred in its parent.
    static RectTransform* CreateRect(std::string name, Transform* parent, Vector2 size = {100, 100});
    // Anchors at 0 and 1: the rectangle fills its parent, less the insets.
    static void Stretch(RectTransform& rt, float inset = 0);

    static Canvas* CreateCanvas(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay);
    // An event system with the standard input module.
    static EventSystem* CreateEventSystem(std::string name = "EventSystem");

    static Image* CreatePanel(Transform* parent, std::string name = "Panel");
    static Image* CreateImage(Transform* parent, std::string name = "Image", Vector2 size = {100, 100});
    static Text* CreateText(Transform* parent, std::string text, std::string name = "Text", Vector2 size = {160, 30});
    static Button* CreateButton(Transform* parent, std::string label, std::string name = "Button");
    static Toggle* CreateToggle(Transform* parent, std::string label, std::string name = "Toggle");
    static Slider* CreateSlider(Transform* parent, std::string name = "Slider");
    static Dropdown* CreateDropdown(Transform* parent, const std::vector<std::string>& options, std::string name = "Dropdown");
    // The scroll view's content is its "Viewport/Content" child, anchored to the top and as wide
    // as the viewport.
    static ScrollRect* CreateScrollView(Transform* parent, std::string name = "Scroll View", Vector2 size = {200, 200});
};

}  // namespace eng
