#pragma once
// Number formatting and parsing for the game's texts. Invariant culture: '.' decimal point,
// ',' thousands separator, halves rounded away from zero.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Formats:
//   "F<n>"  fixed, n decimals (2 when n is left out)      1234.5 "F1" -> "1234.5"
//   "N<n>"  as F with thousands separators                1234.5 "N0" -> "1,235"
//   "D<n>"  integer, zero-padded to n digits              7 "D3" -> "007"
//   "0", "00.00", ...  at least as many integer digits as 0s before the point, exactly as many
//           decimals as 0s after it
//   "" or "G"  general: the shortest text that reads back to the value, scientific ("1E-05")
//           for very small or large magnitudes; "G<n>" rounds to n significant digits first
// Anything else formats as general. Infinities and NaN print as "Infinity", "-Infinity", "NaN".
// A value that is exactly a float and below 2^24 is taken with its float digits, so 0.1f
// gives "0.1" although widened to double it is 0.100000001490116...
std::string Format(double value, std::string_view format);

std::string ToString(float value);
std::string ToString(double value);
std::string ToString(int value);
std::string ToString(int64_t value);

// Digits with an optional sign and surrounding blanks; false on anything else or on overflow,
// and then `out` is left untouched.
bool TryParseInt(std::string_view text, int& out);
// Decimal notation with '.' and an optional exponent; infinities and NaN are rejected.
bool TryParseFloat(std::string_view text, float& out);

// The parts point into text; an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ToUpper(std::string_view text);
// Strips blanks (space, tab, line breaks) at both ends.
std::string_view Trim(std::string_view text);

}  // namespace eng
