#pragma once
// The running application: quitting and focus.
namespace eng {

class Application {
public:
    static void Quit();
    static bool quitRequested();
    static bool isFocused();
    // Records the focus and tells every active component (OnApplicationFocus).
    static void SetFocused(bool focused);
};

}  // namespace eng
