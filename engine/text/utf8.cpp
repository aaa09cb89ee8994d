#include "engine/text/utf8.h"

namespace eng::text {
namespace {

struct LeadByte {
    int continuations;     // bytes that follow; -1 when the byte cannot start a sequence
    char32_t bits;         // payload of the lead byte
    unsigned char low;     // allowed range of the first continuation byte: excludes overlongs,
    unsigned char high;    // surrogates and code points past U+10FFFF
};

LeadByte Classify(unsigned char b) {
    if (b < 0x80) return {0, b, 0, 0};
    if (b < 0xC2) return {-1, 0, 0, 0};
    if (b < 0xE0) return {1, char32_t(b & 0x1F), 0x80, 0xBF};
    if (b == 0xE0) return {2, 0, 0xA0, 0xBF};
    if (b == 0xED) return {2, 0x0D, 0x80, 0x9F};
    if (b < 0xF0) return {2, char32_t(b & 0x0F), 0x80, 0xBF};
    if (b == 0xF0) return {3, 0, 0x90, 0xBF};
    if (b < 0xF4) return {3, char32_t(b & 0x07), 0x80, 0xBF};
    if (b == 0xF4) return {3, 4, 0x80, 0x8F};
    return {-1, 0, 0, 0};
}

}  // namespace

char32_t DecodeNext(std::string_view text, std::size_t& pos) {
    const LeadByte lead = Classify(static_cast<unsigned char>(text[pos++]));
    if (lead.continuations < 0) return kReplacementChar;
    char32_t cp = lead.bits;
    unsigned char low = lead.low, high = lead.high;
    for (int i = 0; i < lead.continuations; ++i) {
        if (pos >= text.size()) return kReplacementChar;
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b < low || b > high) return kReplacementChar;
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

}  // namespace eng::text
