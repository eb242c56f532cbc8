#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnoka {

// The system locale's decimal separator, which every number text of the program uses.
std::string_view LocaleDecimalSeparator();

// The general number format used for every value the program writes: up to 15 significant digits,
// no trailing zeros, a decimal point only when needed, scientific notation ("1E15", "1.5E-5") only
// for magnitudes of 10^15 and more or below 0.0001. Zero is "0". The decimal point is the system
// locale's separator, the one TextToFloat reads, so that every value written reads back.
std::string FormatGeneral(double value);

// The same with an explicit decimal separator in place of the locale's.
std::string FormatGeneral(double value, std::string_view decimal_separator);

// An exact decimal in the layout of the general format, with all of its digits: `digits` without
// leading or trailing zeros (at least one; "0" for zero), `exponent` the power of ten of the first.
std::string FormatDecimal(bool negative, std::string_view digits, int exponent);

// A finite value's decimal digits rounded to a number of significant digits, exactly as the scientific
// notation shows them.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // exactly the significant digits asked for, trailing zeros included
  int exponent = 0;    // of the first digit
};

DecimalDigits RoundToSignificant(double value, int significant_digits);

// coefficient × 10^exponent, the coefficient without trailing zeros (0 × 10^0 for zero).
struct ShortestDecimal {
  std::int64_t coefficient = 0;
  int exponent = 0;
};

// The decimal with the fewest significant digits (at most 17) that reads back as the finite `value`,
// the nearest to it where several do.
ShortestDecimal ToShortestDecimal(double value);

// Whether `text` is exactly what FormatGeneral writes for the number it reads as, with the given
// separator: a quick test on the characters alone, which may answer false for some such texts but
// never true for another.
bool IsGeneralFormatText(std::string_view text, std::string_view decimal_separator);

// Fixed notation with the given number of decimals after rounding to `precision` significant
// digits, falling back to the general format when the value needs more digits than that
// (33.333 with precision 4 and 1 decimal gives "33.3"; 100 gives "100.0"). The locale's separator.
std::string FormatFixed(double value, int precision, int decimals);

// The same with an explicit decimal separator in place of the locale's.
std::string FormatFixed(double value, int precision, int decimals, std::string_view decimal_separator);

// A whole number of units of 10^−decimals in fixed notation with the locale's separator
// (−5 with 1 decimal is "-0.5"; 1000 with 1 decimal "100.0"). Zero has no sign.
std::string FormatScaled(std::int64_t units, int decimals);

// A number typed in the IME's full-width mode, in half-width characters: full-width digits, point,
// plus, minus, "Ｅ" and the minus sign "−" become their ASCII forms, and blanks around the number
// (ASCII or the full-width space) are dropped. Other characters are kept, so that what is not a
// number stays not a number.
std::string HalfWidthNumberText(std::string_view text);

// The text without ASCII and full-width blanks around it.
std::string_view WithoutBlanksAround(std::string_view text);

// Text to number with the system locale's decimal separator. Blanks around the number are
// accepted; anything else (including "nan", "inf", hexadecimal and values out of range) raises
// ConversionError with "'%s' は浮動小数点数ではありません". The general-format text of the largest
// double ("1.79769313486232E308") lies just beyond it and reads as that double, so that every
// number the program writes reads back.
double TextToFloat(std::string_view text);

// The same with an explicit decimal separator (such as "," or ".") in place of the locale's.
double TextToFloat(std::string_view text, std::string_view decimal_separator);

// The number TextToFloat reads from `text`, or nothing where it would raise: for callers that
// expect texts that are not numbers, such as the header of a data file.
std::optional<double> ParseFloat(std::string_view text, std::string_view decimal_separator);

// Whether `text` is written as a number but lies beyond the largest double ("1e400", a line of
// thousands of digits), so that ParseFloat gives nothing for it. Numbers too small to tell from zero
// read as zero instead.
bool IsTooLargeNumber(std::string_view text, std::string_view decimal_separator);

// A text as error messages quote it: at most 64 code points (then "…") and no control characters,
// so that an overlong or binary line still gives a readable message.
std::string TextForMessage(std::string_view text);

// The start of `text` that TextForMessage quotes it by, so that a message about a line of gigabytes
// keeps a few bytes of it, not the line.
std::string_view QuotablePart(std::string_view text);

// Text to a 32-bit integer; failures raise ConversionError with "'%s' は整数ではありません".
std::int32_t TextToInt(std::string_view text);

}  // namespace varnoka
