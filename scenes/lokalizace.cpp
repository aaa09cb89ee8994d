#include "scenes/lokalizace.h"

namespace scenes {

const std::vector<eng::SystemLanguage>& Jazyky() {
    using J = eng::SystemLanguage;
    static const std::vector<J> jazyky = {J::English, J::Slovak,     J::Czech,    J::Chinese,
                                          J::Spanish, J::Portuguese, J::Japanese, J::Russian};
    return jazyky;
}

}  // namespace scenes
