#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnoka {

// The general number format used for every value the program writes: up to 15 significant digits,
// no trailing zeros, a decimal point only when needed, scientific notation ("1E15", "1.5E-5") only
// for magnitudes of 10^15 and more or below 0.0001. Zero is "0". The decimal point is the system
// locale's separator, the one TextToFloat reads, so that every value written reads back.
std::string FormatGeneral(double value);

// The same with an explicit decimal separator in place of the locale's.
std::string FormatGeneral(double value, std::string_view decimal_separator);

// Fixed notation with the given number of decimals after rounding to `precision` significant
// digits, falling back to the general format when the value needs more digits than that
// (33.333 with precision 4 and 1 decimal gives "33.3"; 100 gives "100.0"). The locale's separator.
std::string FormatFixed(double value, int precision, int decimals);

// The same with an explicit decimal separator in place of the locale's.
std::string FormatFixed(double value, int precision, int decimals, std::string_view decimal_separator);

// Text to number with the system locale's decimal separator. Blanks around the number are
// accepted; anything else (including "nan", "inf", hexadecimal and values out of range) raises
// ConversionError with "'%s' は浮動小数点数ではありません".
double TextToFloat(std::string_view text);

// The same with an explicit decimal separator (such as "," or ".") in place of the locale's.
double TextToFloat(std::string_view text, std::string_view decimal_separator);

// Text to a 32-bit integer; failures raise ConversionError with "'%s' は整数ではありません".
std::int32_t TextToInt(std::string_view text);

}  // namespace varnoka
