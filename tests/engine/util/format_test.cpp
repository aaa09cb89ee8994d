/*
 * Checks number formatting, number parsing and small text helpers against literal expected text.
 * Formatting rows mostly go through one table helper, while the parse tests hand in a variable
 * with a known value so that a refused text can be seen to leave it alone. Rounding is judged on
 * the decimal text a number prints as, not on its binary value, and an unknown format falls back
 * to the general form instead of failing.
 */
#include "engine/util/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace eng {
namespace {

// The value is held as a double, so a float literal in a row arrives widened: 0.1f becomes about
// 0.100000001490, and its row still expects "0.1".
struct FormatCase {
    double value;
    const char* format;
    const char* expected;
};

// Uses EXPECT, so one wrong row does not hide the rows after it; the message names the value and
// the format because the row has no line of its own.
void ExpectFormats(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " as \"" << c.format << "\"";
    }
}

// 1.005 is slightly below the half in binary, so rounding the stored value would give 1.00; the
// expected 1.01 comes from rounding its printed digits. A negative number that rounds to zero
// loses its sign (-0.4 gives "0"), and "F" alone means two decimals.
TEST(FormatFixed, RoundsHalvesAwayFromZero) {
    ExpectFormats({
        {2.5, "F0", "3"},          {-2.5, "F0", "-3"},       {3.5, "F0", "4"},       {0.5, "F0", "1"},
        {1.4, "F0", "1"},          {-0.4, "F0", "0"},        {0.25, "F1", "0.3"},    {-0.25, "F1", "-0.3"},
        {1.45, "F1", "1.5"},       {0.125, "F2", "0.13"},    {1.005, "F2", "1.01"},  {9.995, "F2", "10.00"},
        {1234.5678, "F2", "1234.57"}, {0, "F2", "0.00"},     {1.5, "F", "1.50"},     {3, "f1", "3.0"},
        {-0.001, "F2", "0.00"},    {0.05, "F1", "0.1"},      {99.96, "F1", "100.0"},
    });
}

TEST(FormatFixed, FloatValuesRoundAsTheyPrint) {
    // 2.675f is 2.67499995... in binary; it reads as 2.675 and rounds as such.
    EXPECT_EQ(Format(2.675f, "F2"), "2.68");
    EXPECT_EQ(Format(0.1f, "F3"), "0.100");
    // -7.25 is exact in binary, a true half, and goes away from zero to -7.3.
    EXPECT_EQ(Format(-7.25f, "F1"), "-7.3");
}

// Rounding comes before grouping: 999.5 becomes 1000 first and only then gets its comma.
TEST(FormatFixed, ThousandsSeparators) {
    ExpectFormats({
        {1234567, "N0", "1,234,567"}, {-1234567.5, "N0", "-1,234,568"}, {999.5, "N0", "1,000"},
        {123, "N0", "123"},           {1234.5, "N2", "1,234.50"},        {0.5, "N1", "0.5"},
        {1000000, "N", "1,000,000.00"},
    });
}

// The number after D is the least count of digits, with the minus sign not counted (-7 gives
// "-007") and longer numbers left whole. A fraction is rounded first, so 2.6 gives "03".
TEST(FormatFixed, IntegersZeroPadded) {
    ExpectFormats({
        {7, "D3", "007"},   {-7, "D3", "-007"}, {1234, "D3", "1234"}, {42, "D", "42"},
        {0, "D2", "00"},    {1234567890, "D", "1234567890"},         {2.6, "D2", "03"},
    });
}

TEST(FormatFixed, ZeroPatterns) {
    ExpectFormats({
        {2.5, "0", "3"},   {1.25, "0.0", "1.3"}, {3, "0.00", "3.00"}, {5, "00", "05"},
        {-0.5, "0.0", "-0.5"}, {12.345, "000.00", "012.35"},
    });
}

// A precision counts significant digits, and the exponent form takes over when the whole part
// needs more of them: 1234 with G2 gives 1.2E+03. The case of the letter sets the case of the
// exponent's e, and negative zero prints without its sign.
TEST(FormatGeneral, ShortestTextThatReadsBack) {
    ExpectFormats({
        {1.5, "", "1.5"},       {2, "", "2"},          {0.1f, "", "0.1"},      {0.1, "G", "0.1"},
        {100000, "", "100000"}, {1e-5, "", "1E-05"},   {1e-5f, "G", "1E-05"}, {0.0001, "", "0.0001"},
        {-0.5, "", "-0.5"},     {0, "", "0"},          {-0.0, "", "0"},        {1e7f, "", "1E+07"},
        {1234567, "", "1234567"}, {12345678, "", "12345678"}, {1234567890, "", "1234567890"},
        {1.5e-7, "g", "1.5e-07"}, {3.14159, "G3", "3.14"}, {1234, "G2", "1.2E+03"}, {0.000123456, "G2", "0.00012"},
    });
}

TEST(FormatGeneral, UnknownFormatsFallBackToGeneral) {
    for (const char* format : {"X", "F1x", "ZZZ", "#.##", "F-1", "F+1", "F123", "0.0.0", ".", "E2"}) {
        EXPECT_EQ(Format(1.5, format), "1.5") << format;
    }
}

// The format has no say here: neither decimals nor separators are added to the words.
TEST(FormatGeneral, NonFiniteValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Format(inf, "F2"), "Infinity");
    EXPECT_EQ(Format(-inf, "N0"), "-Infinity");
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), ""), "NaN");
    EXPECT_EQ(ToString(std::numeric_limits<float>::infinity()), "Infinity");
}

TEST(FormatToString, EachTypeInGeneralForm) {
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(3.3000002f), "3.3000002");
    EXPECT_EQ(ToString(1e20f), "1E+20");
    EXPECT_EQ(ToString(123456792.f), "1.2345679E+08");
    EXPECT_EQ(ToString(0.1), "0.1");
    EXPECT_EQ(ToString(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ToString(123456789012345.0), "123456789012345");
    EXPECT_EQ(ToString(1e15), "1E+15");
    EXPECT_EQ(ToString(-42), "-42");
    // This is 2^53 + 1, which a double cannot hold, so the integer must be printed without passing
    // through one.
    EXPECT_EQ(ToString(int64_t{9007199254740993}), "9007199254740993");
}

TEST(FormatParse, Integers) {
    struct Case {
        const char* text;
        int value;
    };
    for (const auto& c : std::vector<Case>{
             {"42", 42}, {" -7 ", -7}, {"+5", 5}, {"\t12\n", 12}, {"0", 0}, {"-2147483648", -2147483648}}) {
        int value = 99;
        EXPECT_TRUE(TryParseInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // 2147483648 is one above the largest int and must be refused, not wrapped; the 99 shows that
    // a refusal writes nothing.
    for (const char* text : {"", "  ", "4 2", "12a", "1.5", "+-5", "--5", "2147483648", "0x10", "+", "-"}) {
        int value = 99;
        EXPECT_FALSE(TryParseInt(text, value)) << text;
        EXPECT_EQ(value, 99) << text;
    }
}

TEST(FormatParse, Floats) {
    struct Case {
        const char* text;
        float value;
    };
    for (const auto& c : std::vector<Case>{{"1.5", 1.5f},
                                           {" -0.25 ", -0.25f},
                                           {"+2", 2.f},
                                           {"1e3", 1000.f},
                                           {".5", 0.5f},
                                           {"5.", 5.f},
                                           {"1E-2", 0.01f},
                                           {"7", 7.f}}) {
        float value = 99.f;
        EXPECT_TRUE(TryParseFloat(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // 1e39 is above the largest float (about 3.4e38) and counts as a failure, not as infinity. A
    // decimal comma, a type suffix and the words for non-finite values are refused too.
    for (const char* text : {"1,5", "abc", "", " ", "inf", "nan", "Infinity", "1e39", "1.5f", "0x1p3", "+-1", "1 2"}) {
        float value = 99.f;
        EXPECT_FALSE(TryParseFloat(text, value)) << text;
        EXPECT_EQ(value, 99.f) << text;
    }
}

TEST(FormatText, SplitKeepsEmptyParts) {
    using Parts = std::vector<std::string_view>;
    // There is one part more than there are separators, so an empty text gives one empty part. The
    // parts are views, which stay valid here because the literals outlive them.
    EXPECT_EQ(Split("a,b,,c", ','), (Parts{"a", "b", "", "c"}));
    EXPECT_EQ(Split("", ','), (Parts{""}));
    EXPECT_EQ(Split("abc", ','), (Parts{"abc"}));
    EXPECT_EQ(Split(",", ','), (Parts{"", ""}));
}

TEST(FormatText, UpperAndTrim) {
    EXPECT_EQ(ToUpper("Konec hry 3x!"), "KONEC HRY 3X!");
    EXPECT_EQ(ToUpper("\xc4\x8d"), "\xc4\x8d");  // non-ASCII bytes pass through
    EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
}

}  // namespace
}  // namespace eng
