/*
 * Does decimal arithmetic on an unbounded integer coefficient and a power of ten, so that sums,
 * differences and integer multiples stay exact. Operands with different exponents are first
 * brought to the smaller one, which only multiplies coefficients and loses no digit. Rounding to
 * 15 digits happens in AtGeneralDigits and in RoundedQuotient, to which Text turns for a longer
 * coefficient.
 */
#include "core/stats/exact_decimal.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <limits>

#include "core/text/number_text.h"

namespace varnoka {
namespace {

using Integer = ExactDecimal::Integer;

// The exponent must not be negative: the cast would turn it into a huge power.
Integer PowerOfTen(int exponent) { return pow(Integer(10), static_cast<unsigned>(exponent)); }

int DecimalDigitCount(const Integer& magnitude) { return static_cast<int>(magnitude.str().size()); }

// numerator / denominator, both above zero, scaled by 10^shift.
struct Fraction {
  Integer numerator;
  Integer denominator;

  Fraction ShiftedBy(int shift) const {
    if (shift >= 0) return {numerator * PowerOfTen(shift), denominator};
    return {numerator, denominator * PowerOfTen(-shift)};
  }
  Integer Floor() const { return numerator / denominator; }
};

// The shift s that brings the fraction's integer part to exactly `digits` digits.
int ShiftToDigits(const Fraction& fraction, int digits) {
  // The digit counts give a shift that is right or one too small. For 1 / 3 it is 15 − 1 + 1 − 1 =
  // 14, whose floor has 14 digits, so the second loop raises it to 15.
  int shift = digits - DecimalDigitCount(fraction.numerator) + DecimalDigitCount(fraction.denominator) - 1;
  const Integer lowest = PowerOfTen(digits - 1);
  const Integer beyond = lowest * 10;
  while (fraction.ShiftedBy(shift).Floor() >= beyond) --shift;
  while (fraction.ShiftedBy(shift).Floor() < lowest) ++shift;
  return shift;
}

}  // namespace

ExactDecimal ExactDecimal::AtGeneralDigits(double value) {
  const DecimalDigits rounded = RoundToSignificant(value, kGeneralDigits);
  // Fifteen digits fit a 64-bit integer.
  const auto magnitude = std::stoll(rounded.digits);
  return {rounded.negative ? -magnitude : magnitude, rounded.exponent - kGeneralDigits + 1};
}

ExactDecimal ExactDecimal::Shortest(double value) {
  const ShortestDecimal shortest = ToShortestDecimal(value);
  return {shortest.coefficient, shortest.exponent};
}

Integer ExactDecimal::CoefficientAt(int exponent) const {
  return coefficient_ * PowerOfTen(exponent_ - exponent);
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
  const int exponent = std::min(exponent_, other.exponent_);
  return {CoefficientAt(exponent) + other.CoefficientAt(exponent), exponent};
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const {
  const int exponent = std::min(exponent_, other.exponent_);
  return {CoefficientAt(exponent) - other.CoefficientAt(exponent), exponent};
}

ExactDecimal ExactDecimal::operator*(std::int64_t factor) const { return {coefficient_ * factor, exponent_}; }

ExactDecimal RoundedQuotient(const ExactDecimal& dividend, std::int64_t divisor) {
  // No shift gives zero 15 digits, so the search in ShiftToDigits would never end.
  if (dividend.Sign() == 0) return {};
  const Fraction magnitude{abs(dividend.coefficient_), divisor};
  const int shift = ShiftToDigits(magnitude, kGeneralDigits);
  const Fraction shifted = magnitude.ShiftedBy(shift);
  Integer rounded = shifted.Floor();
  const Integer remainder = shifted.numerator - rounded * shifted.denominator;
  // Doubling the remainder compares it with one half in integers. For 2 / 3 the remainder is 2,
  // and 4 ≥ 3 raises the last 6 to 7. A carry to 10^15 still leaves one significant digit.
  if (2 * remainder >= shifted.denominator) ++rounded;
  return {dividend.Sign() < 0 ? Integer(-rounded) : rounded, dividend.exponent_ - shift};
}

double ExactDecimal::ToDouble() const {
  // fast_float rounds a decimal of any length correctly, as strtod does, without a locale.
  const std::string text = coefficient_.str() + 'e' + std::to_string(exponent_);
  double value = 0;
  fast_float::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string ExactDecimal::Text() const {
  std::string digits = Integer(abs(coefficient_)).str();
  const auto last = digits.find_last_not_of('0');
  if (last == std::string::npos) return "0";
  // The rounded decimal has at most 15 significant digits, so this happens once.
  if (static_cast<int>(last) + 1 > kGeneralDigits) return RoundedToGeneralDigits().Text();
  // Taken before the trailing zeros are cut, since they count towards the first digit's place:
  // 1500 × 10^0 gives exponent 3 and digits 15.
  const int exponent = exponent_ + static_cast<int>(digits.size()) - 1;
  digits.resize(last + 1);
  return FormatDecimal(Sign() < 0, digits, exponent);
}

int ExactDecimal::SignificantDigits() const {
  if (Sign() == 0) return 0;
  const std::string digits = Integer(abs(coefficient_)).str();
  return static_cast<int>(digits.find_last_not_of('0')) + 1;
}

int ExactDecimal::LeadingExponent() const { return exponent_ + DecimalDigitCount(abs(coefficient_)) - 1; }

std::int64_t TruncatedQuotient(const ExactDecimal& dividend, const ExactDecimal& divisor) {
  using Limits = std::numeric_limits<std::int64_t>;
  // At a common exponent the powers of ten cancel, so the coefficients alone give the quotient:
  // 7.5 / 2 becomes 75 / 20 = 3.
  const int exponent = std::min(dividend.exponent_, divisor.exponent_);
  // Integer division cuts toward zero.
  const Integer quotient = dividend.CoefficientAt(exponent) / divisor.CoefficientAt(exponent);
  if (quotient < Limits::min()) return Limits::min();
  if (quotient > Limits::max()) return Limits::max();
  return static_cast<std::int64_t>(quotient);
}

}  // namespace varnoka
