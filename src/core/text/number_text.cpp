/*
 * Converts between numbers and the text shown to or typed by the user, with the decimal separator
 * either passed in or taken from the locale. For output, RoundToSignificant splits a double into
 * digits and an exponent, and GeneralLayout arranges them in plain or scientific form. For input,
 * ReadNumber separates the sign, normalises the separator and parses the rest; ParseFloat,
 * IsTooLargeNumber and TextToFloat each present its result differently. TextToInt shares the sign
 * handling but parses whole numbers itself. The messages of conversion errors quote the text
 * through TextForMessage, which limits its length.
 */
#include "core/text/number_text.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "core/text/errors.h"

namespace varnoka {
namespace {

// A decimal of up to 15 significant digits survives the trip through a double in its normal range,
// so rounding to this many digits gives back what was typed and hides binary noise.
constexpr int kGeneralDigits = 15;
constexpr int kLowestPlainExponent = -4;
constexpr int kMaxQuotedCodePoints = 64;

void StripTrailingZeros(std::string& digits) {
  const auto last = digits.find_last_not_of('0');
  // Digits that are all zeros keep one of them, so the layouts have a first digit to work with.
  digits.resize(last == std::string::npos ? 1 : last + 1);
}

std::string ScientificLayout(const DecimalDigits& decimal, std::string_view decimal_separator) {
  std::string text = decimal.digits.substr(0, 1);
  if (decimal.digits.size() > 1) text += std::string(decimal_separator) + decimal.digits.substr(1);
  return text + 'E' + std::to_string(decimal.exponent);
}

std::string PlainLayout(const DecimalDigits& decimal, std::string_view decimal_separator) {
  // The exponent is that of the first digit, so -3 with digits "5" needs two zeros after the
  // separator: "0.005".
  if (decimal.exponent < 0)
    return "0" + std::string(decimal_separator) + std::string(-decimal.exponent - 1, '0') + decimal.digits;
  const auto integer_digits = static_cast<std::size_t>(decimal.exponent) + 1;
  // No fraction is left when the digits end within the integer part: "12" with exponent 3 has four
  // integer digits and is padded to "1200". By contrast "1234" with exponent 1 splits into "12.34"
  // below.
  if (decimal.digits.size() <= integer_digits) {
    return decimal.digits + std::string(integer_digits - decimal.digits.size(), '0');
  }
  return decimal.digits.substr(0, integer_digits) + std::string(decimal_separator) +
         decimal.digits.substr(integer_digits);
}

std::string NonFiniteText(double value) {
  // NaN is tested first because its comparison with 0 is false, which would make it "INF".
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view WithoutBlanksAround(std::string_view text) {
  constexpr std::string_view kBlanks[] = {" ", "\t", "\u3000"};
  // One pass can uncover a blank of a kind it has already tried: in a tab followed by a space, the
  // space is reached only after the tab is gone. The passes therefore repeat until one removes
  // nothing. The result is a view into the caller's text.
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      for (; text.starts_with(blank); trimmed = true) text.remove_prefix(blank.size());
      for (; text.ends_with(blank); trimmed = true) text.remove_suffix(blank.size());
    }
  }
  return text;
}

namespace {

// The ASCII character of a full-width or minus-sign character at the start of `text`, with the
// length of its UTF-8 form; '\0' when there is none.
std::pair<char, std::size_t> HalfWidthOf(std::string_view text) {
  constexpr std::pair<std::string_view, char> kWide[] = {{"\uFF0E", '.'}, {"\uFF0B", '+'}, {"\uFF0D", '-'},
                                                         {"\u2212", '-'}, {"\uFF25", 'E'}, {"\uFF45", 'e'},
                                                         {"\u3000", ' '}};
  // The full-width digits share their first two UTF-8 bytes and end in 0x90 to 0x99, so the last
  // byte gives the digit: 0x95 becomes '5'. The size is checked because the text may stop in the
  // middle of a character.
  if (text.starts_with("\xEF\xBC") && text.size() >= 3) {
    const auto last = static_cast<unsigned char>(text[2]);
    if (last >= 0x90 && last <= 0x99) return {static_cast<char>('0' + last - 0x90), 3};
  }
  for (const auto& [wide, ascii] : kWide)
    if (text.starts_with(wide)) return {ascii, wide.size()};
  return {'\0', 0};
}

// Counting the bytes for which this is false counts UTF-8 characters, since each has exactly one
// byte that is not a continuation.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string QuoteForMessage(std::string_view text) { return "'" + TextForMessage(text) + "'"; }

[[noreturn]] void ThrowNotFloat(std::string_view text) {
  throw ConversionError(QuoteForMessage(text) + " は浮動小数点数ではありません");
}

[[noreturn]] void ThrowNotInteger(std::string_view text) {
  throw ConversionError(QuoteForMessage(text) + " は整数ではありません");
}

// A number without blanks, split into its optional sign and the unsigned rest.
struct SignedText {
  bool negative = false;
  std::string_view magnitude;
};

SignedText SplitSign(std::string_view text) {
  // Only one sign is taken off. A second one stays in the magnitude, where ReadNumber and
  // TextToInt reject it.
  SignedText split{false, TrimBlanks(text)};
  if (!split.magnitude.empty() && (split.magnitude.front() == '+' || split.magnitude.front() == '-')) {
    split.negative = split.magnitude.front() == '-';
    split.magnitude.remove_prefix(1);
  }
  return split;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The magnitude with "." as decimal separator, as fast_float expects; empty when the text uses a
// "." that is not the separator.
std::string WithPointSeparator(std::string_view magnitude, std::string_view decimal_separator) {
  std::string text(magnitude);
  // A "." is refused here because it would otherwise pass as the separator: with "," as separator,
  // "1,5" becomes "1.5" but "1.5" becomes empty and is no number.
  if (text.find('.') != std::string::npos) return {};
  const auto separator = text.find(decimal_separator);
  if (separator != std::string::npos) text.replace(separator, decimal_separator.size(), ".");
  return text;
}

// The general-format text of the largest double: its 15th digit rounds up past the double.
constexpr long double kLargestWrittenMagnitude = 1.79769313486232E308L;

// A magnitude that reads as infinity, up to the text the program writes for the largest double, reads
// as that double.
double SettleOverflow(std::string_view magnitude) {
  // The locale is created once and kept, so the "." in the magnitude is understood whatever the
  // program's own locale uses. The string copy in the call below supplies the terminating zero
  // that a string_view lacks.
  static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  if (strtold_l(std::string(magnitude).c_str(), nullptr, c_locale) <= kLargestWrittenMagnitude)
    return std::numeric_limits<double>::max();
  return std::numeric_limits<double>::infinity();
}

std::string GeneralLayout(const DecimalDigits& decimal, std::string_view decimal_separator) {
  // This is where plain form ends: 0.0001 has exponent -4 and stays plain, 0.00001 becomes "1E-5",
  // and 1 followed by 15 zeros becomes "1E15".
  const bool scientific = decimal.exponent >= kGeneralDigits || decimal.exponent < kLowestPlainExponent;
  const std::string text =
      scientific ? ScientificLayout(decimal, decimal_separator) : PlainLayout(decimal, decimal_separator);
  return decimal.negative ? '-' + text : text;
}

// What a number text reads as: its value, or nothing, and then whether it is a number beyond the
// largest double.
struct NumberReading {
  std::optional<double> value;
  bool too_large = false;
};

NumberReading ReadNumber(std::string_view text, std::string_view decimal_separator) {
  const SignedText split = SplitSign(text);
  // Declared outside the branch because magnitude becomes a view into it and is read until the end
  // of the function.
  std::string converted;
  std::string_view magnitude = split.magnitude;
  if (decimal_separator != ".") magnitude = converted = WithPointSeparator(magnitude, decimal_separator);
  // Requiring a digit or the separator first rules out "inf", "nan" and a second sign.
  if (magnitude.empty() || !(IsDigit(magnitude.front()) || magnitude.front() == '.')) return {};
  double value = 0;
  const char* const end = magnitude.data() + magnitude.size();
  // fast_float rounds correctly, to zero and to denormals as well, and gives infinity for an overflow.
  const auto result = fast_float::from_chars(magnitude.data(), end, value);
  // The number must reach the end of the text, so "12a" is refused instead of being read as 12.
  if (result.ptr != end || result.ec != std::errc{}) return {};
  if (std::isinf(value)) value = SettleOverflow(magnitude);
  if (!std::isfinite(value)) return {std::nullopt, true};
  return {split.negative ? -value : value};
}

}  // namespace

// The view points into storage that a later setlocale or localeconv call may change, so use it at
// once and do not keep it.
std::string_view LocaleDecimalSeparator() { return std::localeconv()->decimal_point; }

std::string FormatGeneral(double value) { return FormatGeneral(value, LocaleDecimalSeparator()); }

std::string FormatGeneral(double value, std::string_view decimal_separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // Covers negative zero too, which would otherwise be written with its sign.
  if (value == 0) return "0";
  // The sum 0.1 + 0.2 is 0.30000000000000004; at 15 digits it is a 3 followed by zeros with
  // exponent -1, and stripping the zeros leaves "0.3".
  DecimalDigits decimal = RoundToSignificant(value, kGeneralDigits);
  StripTrailingZeros(decimal.digits);
  return GeneralLayout(decimal, decimal_separator);
}

// Requires a finite value, because the parsing below looks for an exponent mark. The exponent is
// the one after rounding: 9.99 at two digits gives "10" with exponent 1. Trailing zeros are kept.
DecimalDigits RoundToSignificant(double value, int significant_digits) {
  // Layout: [-]d[.ddd]e±xx, rounded exactly, ties to even.
  const std::string text = fmt::format("{:.{}e}", value, significant_digits - 1);
  DecimalDigits decimal;
  std::string_view rest(text);
  decimal.negative = rest.front() == '-';
  if (decimal.negative) rest.remove_prefix(1);
  const auto exponent_mark = rest.find('e');
  for (const char c : rest.substr(0, exponent_mark)) {
    if (c != '.') decimal.digits += c;
  }
  std::string_view exponent = rest.substr(exponent_mark + 1);
  // std::from_chars accepts a minus sign but no plus sign, so the plus is removed first.
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
  return decimal;
}

ShortestDecimal ToShortestDecimal(double value) {
  // The digits fmt writes for "{}", taken from its Dragonbox before they become text: the data's
  // decimals are read for every value of a file, and the text would only be parsed back.
  const auto shortest = fmt::detail::dragonbox::to_decimal(std::fabs(value));
  const auto coefficient = static_cast<std::int64_t>(shortest.significand);
  return {std::signbit(value) ? -coefficient : coefficient, shortest.exponent};
}

// Neither rounds nor strips zeros: the digits are laid out as given, with the exponent of the
// first one. Zero loses its sign.
std::string FormatDecimal(bool negative, std::string_view digits, int exponent) {
  if (digits == "0") return "0";
  return GeneralLayout({negative, std::string(digits), exponent}, LocaleDecimalSeparator());
}

std::string FormatFixed(double value, int precision, int decimals) {
  return FormatFixed(value, precision, decimals, LocaleDecimalSeparator());
}

std::string FormatFixed(double value, int precision, int decimals, std::string_view decimal_separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  // Taken after rounding, since that can add an integer digit: 9.996 at precision 3 has exponent
  // 1, leaves one decimal and is shown as "10.0" when decimals is 1.
  const int exponent = value == 0 ? 0 : RoundToSignificant(value, precision).exponent;
  // More integer digits than the precision allows go to the general format, which also keeps
  // rounded_decimals from becoming negative for decimals of 0 or more.
  if (exponent >= precision) return FormatGeneral(value, decimal_separator);
  // Round once, at the coarser of the two limits, and pad the decimals with zeros up to `decimals`.
  const int rounded_decimals = std::min(decimals, precision - 1 - exponent);
  // With precision 6 and decimals 4, 1234.5678 has exponent 3, so it is rounded to 2 decimals as
  // "1234.57" and padded to "1234.5700".
  const std::string rounded = fmt::format("{:.{}f}", value, rounded_decimals);
  const auto point = rounded.find('.');
  std::string integer_part = rounded.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : rounded.substr(point + 1);
  fraction.append(decimals - rounded_decimals, '0');
  // A negative value that rounds to zero is shown without its sign.
  if (integer_part == "-0" && fraction.find_first_not_of('0') == std::string::npos) integer_part = "0";
  return decimals > 0 ? integer_part + std::string(decimal_separator) + fraction : integer_part;
}

// Accepts only the plain form that GeneralLayout writes, without leading or trailing zeros to
// spare; scientific text fails because "E" is no digit.
bool IsGeneralFormatText(std::string_view text, std::string_view decimal_separator) {
  constexpr std::size_t kMaxSignificant = kGeneralDigits;
  constexpr std::size_t kMaxLeadingFractionZeros = -kLowestPlainExponent - 1;
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t separator = text.find(decimal_separator);
  const std::string_view integer = text.substr(0, separator);
  const std::string_view fraction = separator == std::string_view::npos
                                        ? std::string_view()
                                        : text.substr(separator + decimal_separator.size());
  const auto all_digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), IsDigit);
  };
  if (integer.empty() || !all_digits(integer) || !all_digits(fraction)) return false;
  if (integer.size() > 1 && integer.front() == '0') return false;
  if (separator != std::string_view::npos && (fraction.empty() || fraction.back() == '0')) return false;
  if (integer != "0") return integer.size() + fraction.size() <= kMaxSignificant;
  if (fraction.empty()) return !negative;  // "0", never "-0"
  // A non-zero digit is sure to be found, as an empty fraction or one ending in 0 has already
  // returned. Zeros before it do not count as significant: 0.00012 has three of them and two
  // digits.
  const std::size_t leading_zeros = fraction.find_first_not_of('0');
  return leading_zeros <= kMaxLeadingFractionZeros && fraction.size() - leading_zeros <= kMaxSignificant;
}

std::string FormatScaled(std::int64_t units, int decimals) {
  // Negating as unsigned gives the right magnitude even for the smallest 64-bit integer, whose
  // positive counterpart does not fit the signed type.
  std::string digits = std::to_string(units < 0 ? -static_cast<std::uint64_t>(units) : units);
  // Zeros are added until one digit stands before the separator: 5 units with 2 decimals become
  // "005" and then "0.05".
  if (digits.size() <= static_cast<std::size_t>(decimals))
    digits.insert(0, decimals + 1 - digits.size(), '0');
  const std::size_t integer_digits = digits.size() - decimals;
  std::string text = units < 0 ? "-" : "";
  text += digits.substr(0, integer_digits);
  if (decimals > 0) text += std::string(LocaleDecimalSeparator()) + digits.substr(integer_digits);
  return text;
}

std::string HalfWidthNumberText(std::string_view text) {
  std::string half;
  half.reserve(text.size());
  while (!text.empty()) {
    const auto [ascii, length] = HalfWidthOf(text);
    half += length > 0 ? ascii : text.front();
    // Bytes without a half-width form are copied one at a time, so other multi-byte characters
    // pass through unchanged.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return std::string(TrimBlanks(half));
}

double TextToFloat(std::string_view text) { return TextToFloat(text, LocaleDecimalSeparator()); }

double TextToFloat(std::string_view text, std::string_view decimal_separator) {
  const std::optional<double> value = ParseFloat(text, decimal_separator);
  // A number that is too large raises the same error as text that is no number; IsTooLargeNumber
  // tells them apart.
  if (!value) ThrowNotFloat(text);
  return *value;
}

std::optional<double> ParseFloat(std::string_view text, std::string_view decimal_separator) {
  return ReadNumber(text, decimal_separator).value;
}

bool IsTooLargeNumber(std::string_view text, std::string_view decimal_separator) {
  return ReadNumber(text, decimal_separator).too_large;
}

std::string TextForMessage(std::string_view text) {
  std::string shown;
  int code_points = 0;
  for (const char c : text) {
    if (!IsUtf8Continuation(c) && ++code_points > kMaxQuotedCodePoints) {
      shown += "…";
      break;
    }
    // Control characters, line breaks among them, become "?" so that the quoted text stays on one
    // line.
    shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  }
  return shown;
}

std::string_view QuotablePart(std::string_view text) {
  int code_points = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsUtf8Continuation(text[i]) && ++code_points > kMaxQuotedCodePoints + 1) return text.substr(0, i);
  return text;
}

std::int32_t TextToInt(std::string_view text) {
  const SignedText split = SplitSign(text);
  // The digits are checked first because std::from_chars would stop at a stray character and
  // report success for what precedes it.
  if (split.magnitude.empty() || !std::all_of(split.magnitude.begin(), split.magnitude.end(), IsDigit)) {
    ThrowNotInteger(text);
  }
  std::int64_t magnitude = 0;
  const char* const end = split.magnitude.data() + split.magnitude.size();
  if (std::from_chars(split.magnitude.data(), end, magnitude).ec != std::errc{}) ThrowNotInteger(text);
  const std::int64_t value = split.negative ? -magnitude : magnitude;
  // The magnitude is held in 64 bits, so -2147483648 is accepted although 2147483648 alone is out
  // of range.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    ThrowNotInteger(text);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace varnoka
