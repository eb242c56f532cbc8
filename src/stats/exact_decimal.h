#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace varnoka {

// An exact decimal number, coefficient × 10^exponent, of any size. Class boundaries are sums and
// multiples of decimals that a pupil typed, and binary doubles cannot hold them exactly.
class ExactDecimal {
 public:
  ExactDecimal() = default;

  // The decimal that the general-format text of `value` shows: its 15 significant digits.
  static ExactDecimal AtGeneralDigits(double value);

  ExactDecimal operator+(const ExactDecimal& other) const;
  ExactDecimal operator-(const ExactDecimal& other) const;
  ExactDecimal operator*(std::int64_t factor) const;
  // Half of the decimal, exactly (one more digit after the point).
  ExactDecimal Half() const { return {coefficient_ * 5, exponent_ - 1}; }

  // The double nearest to the decimal; ±infinity beyond the range of doubles.
  double ToDouble() const;

  // All the digits of the decimal in the layout of the general format ("-0.1", "132.5", "1E20").
  std::string Text() const;

  // Trunc(dividend / divisor), cut toward zero and held within the 64-bit range. The divisor must
  // not be zero.
  friend std::int64_t TruncatedQuotient(const ExactDecimal& dividend, const ExactDecimal& divisor);

  int Sign() const { return sgn(coefficient_); }

 private:
  ExactDecimal(mpz_class coefficient, int exponent)
      : coefficient_(std::move(coefficient)), exponent_(exponent) {}

  // The coefficient scaled to the smaller exponent `exponent` (not above this one's).
  mpz_class CoefficientAt(int exponent) const;

  mpz_class coefficient_;
  int exponent_ = 0;
};

}  // namespace varnoka
