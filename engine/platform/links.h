#pragma once
// Leaving the game for the desktop's browser. Every address opened is recorded for the state
// dump; only window runs hand it on to the desktop's opener, headless runs and tests record it.
#include <string>
#include <vector>

namespace eng {

class Links {
public:
    // True when the address was taken: http or https, no blanks or control characters, at most
    // kMaxUrlBytes. Anything else is refused with a warning and opens nothing.
    static bool OpenURL(const std::string& url);
    static bool IsPlainWebAddress(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    static void UseDesktopOpener(bool on);

    static constexpr std::size_t kMaxUrlBytes = 2048;
};

}  // namespace eng
