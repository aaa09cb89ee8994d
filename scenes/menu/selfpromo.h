#pragma once

namespace scenes {

struct Stavitel;

namespace panel {
inline constexpr const char* kSelfpromo = "Selfpromo";
inline constexpr const char* kKampan = "Kampan";
}  // namespace panel

// The main menu's links out ("More games", "Website", "Our games"), the list of the maker's
// other games and the campaign banner.
void BuildSelfpromo(Stavitel& s);

}  // namespace scenes
