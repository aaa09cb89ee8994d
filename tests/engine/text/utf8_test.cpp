#include "engine/text/utf8.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::text {
namespace {

std::u32string DecodeAll(std::string_view bytes) {
    std::u32string out;
    for (std::size_t pos = 0; pos < bytes.size();) out += DecodeNext(bytes, pos);
    return out;
}

struct DecodeCase {
    std::string bytes;
    std::u32string expected;
};

void ExpectDecodes(const std::vector<DecodeCase>& cases) {
    for (const DecodeCase& c : cases) {
        std::string hex;
        for (unsigned char b : c.bytes) hex += fmt::format("{:02X} ", b);
        EXPECT_EQ(DecodeAll(c.bytes), c.expected) << "bytes " << hex;
    }
}

TEST(TextUtf8, DecodesEveryLength) {
    ExpectDecodes({
        {"A", U"A"},
        {"\x7F", U"\x7F"},
        {"ž", U"ž"},                        // 2 bytes
        {"Příliš žluťoučký kůň", U"Příliš žluťoučký kůň"},
        {"Привет", U"Привет"},
        {"你好", U"你好"},                    // 3 bytes
        {"こんにちは", U"こんにちは"},
        {"\xEF\xBF\xBD", U"\uFFFD"},        // a real U+FFFD
        {"\xF0\x9F\x98\x80", U"\U0001F600"},  // 4 bytes
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},  // the highest code point
        {"\xED\x9F\xBF", U"\uD7FF"},        // just below the surrogates
        {"\xEE\x80\x80", U"\uE000"},        // just above them
    });
}

TEST(TextUtf8, MalformedSequencesBecomeReplacementChars) {
    ExpectDecodes({
        {"\x80", U"\uFFFD"},                         // lone continuation byte
        {"a\xBF" "b", U"a\uFFFDb"},
        {"\xFF\xFE", U"\uFFFD\uFFFD"},               // never valid in UTF-8
        {"\xC3", U"\uFFFD"},                         // truncated at the end
        {"\xE4\xBD", U"\uFFFD"},
        {"\xF0\x9F\x98", U"\uFFFD"},
        {"\xE4\xBD" "A", U"\uFFFDA"},                // truncated, the next character survives
        {"\xC3" "\xC3\xA9", U"\uFFFD\u00E9"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},               // overlong NUL
        {"\xC1\xBF", U"\uFFFD\uFFFD"},
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},     // overlong '/'
        {"\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},     // UTF-16 surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xF5\x80", U"\uFFFD\uFFFD"},
        {std::string("\0x", 2), std::u32string(U"\0x", 2)},  // NUL is a character, not an end
    });
}

}  // namespace
}  // namespace eng::text
