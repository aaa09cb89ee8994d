#pragma once
// Rich-text tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, </color>, <size=N>, </size>, <b>, </b>, <br>.
// Tag names and colour names are case-insensitive.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace eng::text {

enum class TagKind : std::uint8_t { None, Color, Size, Bold, LineBreak };

struct Tag {
    TagKind kind = TagKind::None;
    bool closing = false;
    std::uint32_t length = 0;  // bytes from '<' to '>' inclusive
    Color color;               // of <color=...>
    int size = 0;              // of <size=N>, pixels
};

// The tag starting at text[pos], which is '<'; kind None when it is not a well-formed known tag.
Tag ParseTag(std::string_view text, std::size_t pos);

// Byte offsets, ascending, of the tags that take effect: well formed and paired with a closing tag of
// the same kind (<br> stands alone). Every other tag is drawn as text.
void FindActiveTags(std::string_view text, std::vector<std::uint32_t>& offsets);

// Text from outside (a feed, a player's name) shown as it stands: a zero-width space after each
// '<' keeps it from reading as a tag, and the zero-width space itself draws nothing.
std::string EscapeRichText(std::string_view text);
inline constexpr char32_t kZeroWidthSpace = 0x200B;

// Open tags nest up to this depth per kind; deeper ones are drawn as text.
inline constexpr int kMaxTagDepth = 32;

}  // namespace eng::text
