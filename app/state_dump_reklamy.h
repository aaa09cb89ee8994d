#pragma once
// The dump keys of the adverts, the service adapters, the links and the promotion feed.
#include <nlohmann/json.hpp>

namespace app {

void DumpReklamyASluzby(nlohmann::json& state);

}  // namespace app
