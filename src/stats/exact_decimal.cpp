/*
 * Implements decimal arithmetic on a big-integer coefficient and a power of ten. Doubles enter
 * through their scientific text, and sums, differences and quotients first bring both operands to
 * the smaller exponent, so no digit is lost. Rounding happens only where a result leaves the exact
 * form or a quotient is cut to the general digits.
 */
#include "stats/exact_decimal.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/number_text.h"

namespace varnoka {
namespace {

mpz_class PowerOfTen(int exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

int DecimalDigitCount(const mpz_class& magnitude) { return static_cast<int>(magnitude.get_str().size()); }

// numerator / denominator, both above zero, scaled by 10^shift.
struct Fraction {
  mpz_class numerator;
  mpz_class denominator;

  Fraction ShiftedBy(int shift) const {
    // A negative shift multiplies the denominator instead, so both parts stay whole and nothing is
    // rounded.
    if (shift >= 0) return {numerator * PowerOfTen(shift), denominator};
    return {numerator, denominator * PowerOfTen(-shift)};
  }
  mpz_class Floor() const { return numerator / denominator; }
};

// The shift s that brings the fraction's integer part to exactly `digits` digits.
int ShiftToDigits(const Fraction& fraction, int digits) {
  // The digit counts give a shift that is either right or one too small. For 2/3 at 15 digits it
  // is 14, which leaves a 14-digit integer part, and the loop below raises it to 15.
  int shift = digits - DecimalDigitCount(fraction.numerator) + DecimalDigitCount(fraction.denominator) - 1;
  const mpz_class lowest = PowerOfTen(digits - 1);
  const mpz_class beyond = lowest * 10;
  while (fraction.ShiftedBy(shift).Floor() >= beyond) --shift;
  while (fraction.ShiftedBy(shift).Floor() < lowest) ++shift;
  return shift;
}

}  // namespace

// Reads the scientific layout [-]d[.ddd]e±xx that std::to_chars writes.
ExactDecimal ExactDecimal::FromScientificText(std::string_view scientific) {
  // "-1.325e+02" gives the digits "-1325", 3 decimals and exponent 2, so the result is -1325 ×
  // 10^-1. The minus sign stays with the digits and gives the coefficient its sign.
  const auto exponent_mark = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(0, exponent_mark))
    if (c != '.') digits += c;
  const auto point = scientific.find('.');
  // Without a point, find returns npos, which is above the mark's position, so there are no
  // decimals.
  const int decimals = point < exponent_mark ? static_cast<int>(exponent_mark - point - 1) : 0;
  int exponent = 0;
  const std::string_view exponent_text = scientific.substr(exponent_mark + 1);
  // std::from_chars does not accept a leading plus sign, so it is skipped.
  std::from_chars(exponent_text.data() + (exponent_text.front() == '+'),
                  exponent_text.data() + exponent_text.size(), exponent);
  return {mpz_class(digits, 10), exponent - decimals};
}

ExactDecimal ExactDecimal::AtGeneralDigits(double value) {
  char text[32];
  // The precision counts the digits after the point; with the one before it that makes
  // kGeneralDigits. The sum 0.1 + 0.2 therefore enters as 0.3.
  const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific,
                                     kGeneralDigits - 1);
  return FromScientificText(std::string_view(text, written.ptr));
}

ExactDecimal ExactDecimal::Shortest(double value) {
  char text[32];
  // Without a precision, std::to_chars writes the fewest digits that read back as the same double,
  // which can be more than 15.
  const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific);
  return FromScientificText(std::string_view(text, written.ptr));
}

mpz_class ExactDecimal::CoefficientAt(int exponent) const {
  // The target exponent must not exceed this one's: PowerOfTen casts the difference to unsigned.
  return coefficient_ * PowerOfTen(exponent_ - exponent);
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
  // 13 × 10^1 plus 25 × 10^-1 becomes 1300 + 25 at exponent -1, that is 132.5.
  const int exponent = std::min(exponent_, other.exponent_);
  return {CoefficientAt(exponent) + other.CoefficientAt(exponent), exponent};
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const {
  const int exponent = std::min(exponent_, other.exponent_);
  return {CoefficientAt(exponent) - other.CoefficientAt(exponent), exponent};
}

ExactDecimal ExactDecimal::operator*(std::int64_t factor) const {
  return {coefficient_ * static_cast<long>(factor), exponent_};
}

ExactDecimal RoundedQuotient(const ExactDecimal& dividend, std::int64_t divisor) {
  // Zero has to leave here, since no shift would ever bring it up to the wanted digits and the
  // search would not end.
  if (dividend.Sign() == 0) return {};
  const Fraction magnitude{abs(dividend.coefficient_), mpz_class(static_cast<long>(divisor))};
  const int shift = ShiftToDigits(magnitude, kGeneralDigits);
  const Fraction shifted = magnitude.ShiftedBy(shift);
  mpz_class rounded = shifted.Floor();
  const mpz_class remainder = shifted.numerator - rounded * shifted.denominator;
  // Rounds half up on the magnitude; the sign returns below, so halves go away from zero.
  if (2 * remainder >= shifted.denominator) ++rounded;
  return {dividend.Sign() < 0 ? mpz_class(-rounded) : rounded, dividend.exponent_ - shift};
}

double ExactDecimal::ToDouble() const {
  // Created once and kept, so that the process's own locale has no say in the conversion.
  static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  const std::string text = coefficient_.get_str() + 'e' + std::to_string(exponent_);
  return strtod_l(text.c_str(), nullptr, c_locale);
}

std::string ExactDecimal::Text() const {
  std::string digits = mpz_class(abs(coefficient_)).get_str();
  const auto last = digits.find_last_not_of('0');
  // A zero coefficient has no digit other than 0.
  if (last == std::string::npos) return "0";
  // The rounded decimal has at most 15 significant digits, so this happens once.
  if (static_cast<int>(last) + 1 > kGeneralDigits) return RoundedToGeneralDigits().Text();
  // Taken before the trailing zeros are cut, as they count towards the magnitude: 1500 × 10^-1 has
  // leading exponent 2 and keeps the digits "15".
  const int exponent = exponent_ + static_cast<int>(digits.size()) - 1;
  digits.resize(last + 1);
  return FormatDecimal(Sign() < 0, digits, exponent);
}

int ExactDecimal::SignificantDigits() const {
  if (Sign() == 0) return 0;
  const std::string digits = mpz_class(abs(coefficient_)).get_str();
  return static_cast<int>(digits.find_last_not_of('0')) + 1;
}

// For 1325 × 10^-1 this is -1 + 4 - 1 = 2, the power of ten of the first digit.
int ExactDecimal::LeadingExponent() const { return exponent_ + DecimalDigitCount(abs(coefficient_)) - 1; }

std::int64_t TruncatedQuotient(const ExactDecimal& dividend, const ExactDecimal& divisor) {
  // At a common exponent the powers of ten cancel: 22.3 / 5 becomes 223 / 50, cut to 4. Negative
  // quotients are cut toward zero too, which FloorMultiple corrects for.
  const int exponent = std::min(dividend.exponent_, divisor.exponent_);
  mpz_class quotient;
  mpz_tdiv_q(quotient.get_mpz_t(), dividend.CoefficientAt(exponent).get_mpz_t(),
             divisor.CoefficientAt(exponent).get_mpz_t());
  if (quotient.fits_slong_p()) return quotient.get_si();
  // A quotient too large for the return type is held at the limit on its own side.
  return quotient < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace varnoka
