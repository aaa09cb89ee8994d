#pragma once
// Input replayed from a script (format in input_script.h and the README). Each poll applies
// the events whose time has come: an event is applied at the first frame whose real time
// since start is at or after its time. In a window run the script feeds the same devices as
// the real ones; its keyboard, mouse and touch screen count as present.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_script.h"
#include "engine/input/input_system.h"

namespace eng {

// Finds a UI object by name and gives its centre in screen pixels, origin bottom left;
// false when there is no such object. The UI installs it for `click` lines.
using ClickResolver = std::function<bool(std::string_view name, Vector2& screenCentre)>;

struct ScriptedInputOptions {
    // Where a relative `screenshot` path goes; empty keeps it as written.
    std::string screenshotDir;
};

class ScriptedInput : public InputSource {
public:
    // Adds the script as a source of the current world's input (installing the input poll).
    // False with the reason in `error`: the file cannot be read, or "line N: reason".
    static bool InstallFile(const std::string& path, std::string& error, const ScriptedInputOptions& options = {});
    static bool Install(std::string_view script, std::string& error, const ScriptedInputOptions& options = {});

    // For the current world; an empty function removes it.
    static void SetClickResolver(ClickResolver resolver);
    // Gives the current world motion sensors with these readings (from the next poll).
    static void SetAcceleration(Vector3 acceleration);
    static void SetAttitude(Quaternion attitude);

    ScriptedInput(InputSystem& input, std::vector<ScriptEvent> events, ScriptedInputOptions options);
    ~ScriptedInput() override;
    void Feed() override;

private:
    void Apply(const ScriptEvent& e);
    void ApplyPad(const ScriptEvent& e);
    void ApplyXr(const ScriptEvent& e);
    // Moves the mouse to the centre of the named UI object; false (logged) when there is none.
    bool PointAt(const ScriptEvent& e);
    void Press();
    void Screenshot(const ScriptEvent& e) const;
    // Window pixels, origin top left, to screen pixels, origin bottom left.
    static Vector2 ToScreen(Vector2 windowPixels);

    InputSystem& input_;
    std::vector<ScriptEvent> events_;
    ScriptedInputOptions options_;
    std::size_t next_ = 0;
    Gamepad* pad_ = nullptr;
    int xrHands_[2] = {0, 0};  // device ids of the scripted left and right controllers
    bool clickHeld_ = false;
};

}  // namespace eng
