/*
 * Turns numbers into text and back, independent of the locale. A number is broken into decimal
 * digits (Decimal), rounded on those digits where a precision applies, then laid out in fixed or
 * scientific notation. Format reads its format string as a letter with an optional precision, then
 * as a pattern of zeros, and otherwise falls back to the shortest general form, so an unknown
 * format is no error. Infinities and NaN are answered first, since the digit code expects finite
 * values. Parsing trims blanks, must use up the whole text and leaves out unchanged on failure.
 */
#include "engine/util/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace eng {

namespace {

// A finite value as significant decimal digits: d0.d1d2... x 10^exponent, no trailing zeros.
// Zero has no digits.
struct Decimal {
    char digits[24] = {};
    int count = 0;
    int exponent = 0;
    bool negative = false;

    // The digit that stands for 10^power, or '0' outside the stored ones. 1250 is stored as 125
    // with exponent 3: At(2) reads index 1, a '2', and At(0) gets index 3, past the end, so '0'.
    char At(int power) const {
        const int index = exponent - power;
        return (count > 0 && index >= 0 && index < count) ? digits[index] : '0';
    }
};

template <class F>
Decimal ShortestDigits(F value) {
    char text[48];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    Decimal d;
    const char* p = text;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits[d.count++] = *p;
    }
    ++p;
    if (*p == '+') ++p;
    std::from_chars(p, written, d.exponent);
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// Most values reach Format as floats widened to double. Above 2^24 every float is an integer
// whose exact digits (a score, say) matter more than its shortest float form.
bool IsFloatValue(double value) {
    // A double widened from the float 0.1 prints as 0.1 this way, not as 0.10000000149011612.
    // 123456792 stays exact, where its shortest float form would give 123456790.
    return std::fabs(value) < 16777216.0 && static_cast<double>(static_cast<float>(value)) == value;
}

Decimal DigitsOf(double value) {
    return IsFloatValue(value) ? ShortestDigits(static_cast<float>(value)) : ShortestDigits(value);
}

// Keeps the first `keep` significant digits, rounding half away from zero.
void RoundToCount(Decimal& d, int keep) {
    if (keep >= d.count) return;
    if (keep < 0) {
        d.count = 0;
        return;
    }
    // With keep 0 the first digit alone decides: to two decimals, 0.006 rounds up to 0.01 and
    // 0.004 down to zero.
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        // Nines passed on the way left turn into zeros, which are dropped: 1.996 to three digits
        // becomes 2. If all are nines, a single 1 with a raised exponent remains, as 9.99 to two
        // digits becomes 10.
        int last = keep - 1;
        while (last >= 0 && d.digits[last] == '9') --last;
        if (last < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
            return;
        }
        ++d.digits[last];
        d.count = last + 1;
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

// The exponent plus one is the number of digits before the point: 12.345 has exponent 1, so two
// decimals keep 4 digits. Rounding sees the shortest digits, not the binary value, so the double
// 1.005 gives 1.01.
void RoundToDecimals(Decimal& d, int decimals) { RoundToCount(d, d.exponent + decimals + 1); }

struct FixedLayout {
    int decimals = 0;
    int minIntegerDigits = 1;
    bool groupThousands = false;
};

std::string FixedText(const Decimal& d, FixedLayout layout) {
    // No digit before the point is possible too: the pattern .00 writes 0.05 as .05.
    const int integerDigits = std::max(d.count > 0 ? d.exponent + 1 : 0, layout.minIntegerDigits);
    std::string text;
    // A value rounded to zero has no digits left, so -0.001 with two decimals is 0.00 without a
    // sign.
    if (d.negative && d.count > 0) text += '-';
    for (int power = integerDigits - 1; power >= 0; --power) {
        text += d.At(power);
        if (layout.groupThousands && power > 0 && power % 3 == 0) text += ',';
    }
    if (layout.decimals > 0) text += '.';
    for (int power = -1; power >= -layout.decimals; --power) text += d.At(power);
    return text;
}

// Needs at least one digit, which GeneralText ensures by answering zero itself.
std::string ScientificText(const Decimal& d, char exponentMark) {
    std::string text;
    if (d.negative) text += '-';
    text += d.digits[0];
    if (d.count > 1) {
        text += '.';
        text.append(d.digits + 1, d.digits + d.count);
    }
    return text + fmt::format("{}{}{:02}", exponentMark, d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
}

// Fixed notation while the exponent lies in [-4, maxDigits), scientific outside.
std::string GeneralText(Decimal d, int maxDigits, char exponentMark) {
    if (d.count == 0) return "0";
    if (d.exponent < -4 || d.exponent >= maxDigits) return ScientificText(d, exponentMark);
    return FixedText(d, {.decimals = std::max(0, d.count - d.exponent - 1)});
}

// Up to 7 (float) or 15 (double) integer digits, or as many as the value has, print before
// switching to scientific.
constexpr int kFloatGeneralDigits = 7;
constexpr int kDoubleGeneralDigits = 15;

template <class F>
std::string ShortestGeneral(F value, char exponentMark) {
    const Decimal d = ShortestDigits(value);
    constexpr int minDigits = sizeof(F) == sizeof(float) ? kFloatGeneralDigits : kDoubleGeneralDigits;
    // The float 16777216 has 8 digits, so the limit rises to 8 and it prints in full, while
    // 10000000 has one digit and prints as 1E+07.
    return GeneralText(d, std::max(d.count, minDigits), exponentMark);
}

std::string General(double value, int precision, char exponentMark) {
    if (precision <= 0) {
        return IsFloatValue(value) ? ShortestGeneral(static_cast<float>(value), exponentMark)
                                   : ShortestGeneral(value, exponentMark);
    }
    Decimal d = DigitsOf(value);
    // With precision 3, 1234.5 rounds to 123 with exponent 3, which reaches the limit and prints
    // as 1.23E+03.
    RoundToCount(d, precision);
    return GeneralText(d, precision, exponentMark);
}

std::string Fixed(double value, FixedLayout layout) {
    Decimal d = DigitsOf(value);
    RoundToDecimals(d, layout.decimals);
    return FixedText(d, layout);
}

struct StandardFormat {
    char letter = 'G';
    int precision = -1;  // -1: not given
};

std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{};
    // One letter and at most two digits, so a precision cannot exceed 99.
    if (format.size() > 3 || std::string_view("FfNnDdGg").find(format[0]) == std::string_view::npos) {
        return std::nullopt;
    }
    StandardFormat parsed{format[0]};
    if (format.size() == 1) return parsed;
    const std::string_view digits = format.substr(1);
    // from_chars would accept a minus sign, so F-1 has to be turned down here.
    if (digits[0] < '0' || digits[0] > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed.precision);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return parsed;
}

// "00.000": zeros before the point are the minimum integer digits, zeros after it the decimals.
std::optional<FixedLayout> ParseZeroPattern(std::string_view format) {
    const size_t point = format.find('.');
    const std::string_view integer = format.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : format.substr(point + 1);
    auto allZeros = [](std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; };
    if (integer.size() + fraction.size() == 0 || !allZeros(integer) || !allZeros(fraction)) return std::nullopt;
    return FixedLayout{.decimals = static_cast<int>(fraction.size()),
                       .minIntegerDigits = static_cast<int>(integer.size())};
}

std::string FormatStandard(double value, StandardFormat format) {
    const char upper = static_cast<char>(format.letter & ~0x20);
    const int given = format.precision;
    switch (upper) {
        case 'F': return Fixed(value, {.decimals = given < 0 ? 2 : given});
        case 'N': return Fixed(value, {.decimals = given < 0 ? 2 : given, .groupThousands = true});
        // With no decimals a fraction is rounded, not cut: 2.5 gives 3. D3 writes 7 as 007.
        case 'D': return Fixed(value, {.minIntegerDigits = std::max(given, 1)});
        default: return General(value, given, format.letter == 'g' ? 'e' : 'E');
    }
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// from_chars takes a leading '-' but not '+'.
std::string_view WithoutPlus(std::string_view text) {
    // "+-5" keeps its plus, so parsing fails instead of reading -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

std::string Format(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (const auto standard = ParseStandard(format)) return FormatStandard(value, *standard);
    if (const auto pattern = ParseZeroPattern(format)) return Fixed(value, *pattern);
    return General(value, -1, 'E');
}

std::string ToString(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return ShortestGeneral(value, 'E');
}

std::string ToString(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return ShortestGeneral(value, 'E');
}

std::string ToString(int value) { return fmt::format_int(value).str(); }
std::string ToString(int64_t value) { return fmt::format_int(value).str(); }

bool TryParseInt(std::string_view text, int& out) {
    text = WithoutPlus(Trim(text));
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return false;
    out = parsed;
    return true;
}

bool TryParseFloat(std::string_view text, float& out) {
    text = WithoutPlus(Trim(text));
    float parsed = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars also reads inf and nan; the isfinite test rejects them.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed)) {
        return false;
    }
    out = parsed;
    return true;
}

// The parts are views into text, valid only while its characters live. Each separator starts a new
// part, empty ones included: "a,,b" gives a, an empty part and b, and an empty text gives one
// empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Only a to z change, so the bytes of multi-byte UTF-8 characters pass through untouched.
std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace eng
