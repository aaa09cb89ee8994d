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

    static void Quit();
    static bool quitRequested();
    static bool isFocused();
    // Records the focus and tells every active component (OnApplicationFocus).
    static void SetFocused(bool focused);
};

}  // namespace eng
