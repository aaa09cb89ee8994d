#include "engine/text/line_break.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace eng::text {
namespace {

struct Range {
    char32_t first, last;
};

constexpr Range kCjkRanges[] = {
    {0x1100, 0x11FF},    // Hangul Jamo
    {0x2E80, 0x9FFF},    // radicals, CJK punctuation, kana, Bopomofo, compatibility, ideographs
    {0xAC00, 0xD7AF},    // Hangul syllables
    {0xF900, 0xFAFF},    // compatibility ideographs
    {0xFE30, 0xFE4F},    // compatibility forms
    {0xFF00, 0xFFEF},    // full- and half-width forms
    {0x20000, 0x3FFFF},  // supplementary ideographs
};

constexpr std::u32string_view kClosing = U"!%),.:;?]}、。，．：；！？）］｝」』】〉》〕〗〙〛ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・…";
constexpr std::u32string_view kOpening = U"([{（［｛「『【〈《〔〖〘〚";

}  // namespace

bool IsCjk(char32_t codepoint) {
    return std::any_of(std::begin(kCjkRanges), std::end(kCjkRanges),
                       [codepoint](Range r) { return codepoint >= r.first && codepoint <= r.last; });
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (!IsCjk(before) && !IsCjk(after)) return false;
    return kClosing.find(after) == std::u32string_view::npos && kOpening.find(before) == std::u32string_view::npos;
}

}  // namespace eng::text
