#pragma once
// The running application: platform, data directory, quitting and focus.
#include <string>

namespace eng {

// The game is written for its Android build; a desktop run reports Android too.
enum class RuntimePlatform { Android, LinuxPlayer };

class Application {
public:
    static RuntimePlatform platform() { return RuntimePlatform::Android; }
    static bool isEditor() { return false; }

    // Where settings, logs, the protected store's key and analytics live.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // The runner ends after the frame in which a quit was asked for.
    static void Quit();
    static bool quitRequested();
    // Forgets a quit asked for (tests that run several games in one process).
    static void ForgetQuit();
    static bool isFocused();
    // Records the focus and tells every active component (OnApplicationFocus).
    static void SetFocused(bool focused);
};

}  // namespace eng
