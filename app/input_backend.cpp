#include "app/backends.h"

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sdl_input.h"
#include "engine/util/log.h"

namespace app {

// A window run reads the real devices and, with --input, the script as well; a headless run
// reads only the script.
bool InstallInput(const Options& options) {
    eng::InputSystem::Install();
    if (!options.headless) eng::SdlInput::Install();
    if (options.inputFile.empty()) return true;
    std::string error;
    if (eng::ScriptedInput::InstallFile(options.inputFile, error, {.screenshotDir = options.dataDir})) return true;
    eng::LogErrorf("Scripted input \"{}\": {}", eng::Excerpt(options.inputFile), error);
    return false;
}

}  // namespace app
