#include "stats/exact_decimal.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/number_text.h"

namespace varnoka {
namespace {

constexpr int kGeneralDigits = 15;

mpz_class PowerOfTen(int exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

}  // namespace

ExactDecimal ExactDecimal::AtGeneralDigits(double value) {
  char text[32];
  // Layout: [-]d.dddddddddddddde±xx
  const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific,
                                     kGeneralDigits - 1);
  const std::string_view scientific(text, written.ptr);
  const auto exponent_mark = scientific.find('e');
  std::string digits;
  for (const char c : scientific.substr(0, exponent_mark))
    if (c != '.') digits += c;
  int exponent = 0;
  const std::string_view exponent_text = scientific.substr(exponent_mark + 1);
  std::from_chars(exponent_text.data() + (exponent_text.front() == '+'),
                  exponent_text.data() + exponent_text.size(), exponent);
  return {mpz_class(digits, 10), exponent - (kGeneralDigits - 1)};
}

mpz_class ExactDecimal::CoefficientAt(int exponent) const {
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

ExactDecimal ExactDecimal::operator*(std::int64_t factor) const {
  return {coefficient_ * static_cast<long>(factor), exponent_};
}

double ExactDecimal::ToDouble() const {
  static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  const std::string text = coefficient_.get_str() + 'e' + std::to_string(exponent_);
  return strtod_l(text.c_str(), nullptr, c_locale);
}

std::string ExactDecimal::Text() const {
  std::string digits = mpz_class(abs(coefficient_)).get_str();
  const auto last = digits.find_last_not_of('0');
  if (last == std::string::npos) return "0";
  const int exponent = exponent_ + static_cast<int>(digits.size()) - 1;
  digits.resize(last + 1);
  return FormatDecimal(Sign() < 0, digits, exponent);
}

std::int64_t TruncatedQuotient(const ExactDecimal& dividend, const ExactDecimal& divisor) {
  const int exponent = std::min(dividend.exponent_, divisor.exponent_);
  mpz_class quotient;
  mpz_tdiv_q(quotient.get_mpz_t(), dividend.CoefficientAt(exponent).get_mpz_t(),
             divisor.CoefficientAt(exponent).get_mpz_t());
  if (quotient.fits_slong_p()) return quotient.get_si();
  return quotient < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace varnoka
