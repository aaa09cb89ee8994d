#pragma once
// Each facility chooses its backend from the options: a real one for a window run, a
// headless one for --headless runs and tests.
#include "app/runner.h"

namespace app {

// False when the run cannot go on (the reason is logged).
bool InstallRender(const Options& options);
bool InstallInput(const Options& options);
bool InstallAudio(const Options& options);
// Called after the last frame (screenshots, closing devices).
void FinishRender(const Options& options);

}  // namespace app
