#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <string>
#include <utility>

namespace varnoka {

// The significant digits of every number the program writes.
inline constexpr int kGeneralDigits = 15;

// An exact decimal number, coefficient × 10^exponent, of any size. Class boundaries are sums and
// multiples of decimals that a pupil typed, and binary doubles cannot hold them exactly.
class ExactDecimal {
 public:
  using Integer = boost::multiprecision::cpp_int;

  ExactDecimal() = default;

  // coefficient × 10^exponent.
  static ExactDecimal Scaled(Integer coefficient, int exponent) { return {std::move(coefficient), exponent}; }

  // The decimal that the general-format text of `value` shows: its 15 significant digits.
  static ExactDecimal AtGeneralDigits(double value);

  // The decimal a data file holds for `value`: the one with the fewest digits that reads back as
  // `value`, for any text of up to 15 significant digits exactly that text's number.
  static ExactDecimal Shortest(double value);

  ExactDecimal operator+(const ExactDecimal& other) const;
  ExactDecimal operator-(const ExactDecimal& other) const;
  ExactDecimal operator*(std::int64_t factor) const;
  // Half of the decimal, exactly (one more digit after the point).
  ExactDecimal Half() const { return {coefficient_ * 5, exponent_ - 1}; }

  // The decimal rounded half up (四捨五入, on the magnitude) to 15 significant digits.
  ExactDecimal RoundedToGeneralDigits() const { return RoundedQuotient(*this, 1); }

  // dividend / divisor rounded half up (on the magnitude) to 15 significant digits, as a pupil
  // writes a quotient that does not end: 1 / 3 is 0.333333333333333. The divisor must be above zero.
  friend ExactDecimal RoundedQuotient(const ExactDecimal& dividend, std::int64_t divisor);

  // The double nearest to the decimal; ±infinity beyond the range of doubles.
  double ToDouble() const;

  // The decimal in the layout of the general format ("-0.1", "132.5", "1E20"), rounded half up to
  // 15 significant digits where it has more.
  std::string Text() const;

  // How many significant digits the decimal has (trailing zeros not counted); 0 for zero.
  int SignificantDigits() const;

  // The power of ten of the first digit (2 for 132.5, −1 for 0.25); meaningless for zero.
  int LeadingExponent() const;

  // Trunc(dividend / divisor), cut toward zero and held within the 64-bit range. The divisor must
  // not be zero.
  friend std::int64_t TruncatedQuotient(const ExactDecimal& dividend, const ExactDecimal& divisor);

  int Sign() const { return coefficient_.sign(); }

 private:
  ExactDecimal(Integer coefficient, int exponent)
      : coefficient_(std::move(coefficient)), exponent_(exponent) {}

  // The coefficient scaled to the smaller exponent `exponent` (not above this one's).
  Integer CoefficientAt(int exponent) const;

  Integer coefficient_;
  int exponent_ = 0;
};

ExactDecimal RoundedQuotient(const ExactDecimal& dividend, std::int64_t divisor);
std::int64_t TruncatedQuotient(const ExactDecimal& dividend, const ExactDecimal& divisor);

}  // namespace varnoka
