#include "app/backends.h"

namespace app {

bool InstallAudio(const Options&) { return true; }

}  // namespace app
