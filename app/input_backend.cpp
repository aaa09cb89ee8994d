#include "app/backends.h"

namespace app {

bool InstallInput(const Options&) { return true; }

}  // namespace app
