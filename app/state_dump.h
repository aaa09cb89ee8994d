#pragma once
// `--dump-state FILE`: one JSON object of what a black-box check of a run needs.
#include <string>

namespace app {

bool WriteStateDump(const std::string& path);

}  // namespace app
