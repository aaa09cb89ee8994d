#include "app/backends.h"

namespace app {

bool InstallRender(const Options&) { return true; }
void FinishRender(const Options&) {}

}  // namespace app
