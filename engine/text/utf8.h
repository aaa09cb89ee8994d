#pragma once
// UTF-8 decoding that never fails: every malformed sequence reads as U+FFFD.
#include <cstddef>
#include <string_view>

namespace eng::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at pos and moves pos past it; pos must be < text.size().
// A malformed sequence gives one U+FFFD for its longest valid-looking prefix (the WHATWG rule),
// so a broken byte never swallows the characters after it.
char32_t DecodeNext(std::string_view text, std::size_t& pos);

}  // namespace eng::text
