#include "stats/class_arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/errors.h"

namespace varnoka {
namespace {

constexpr int kGeneralDigits = 15;

double Boundary(double a, double w, long double r) { return RoundToGeneralDigits(r * w + a); }

}  // namespace

void RaiseDivisionByZero(bool dividend_is_zero) {
  throw FloatError(dividend_is_zero ? "不正な浮動小数点数演算命令" : "0 による浮動小数点数除算");
}

double RoundToGeneralDigits(long double value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char text[64];
  const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific,
                                     kGeneralDigits - 1);
  double rounded = 0;
  std::from_chars(text, written.ptr, rounded, std::chars_format::scientific);
  return rounded;
}

std::int32_t ClassCount(double a, double w, double maximum) {
  const long double span = static_cast<long double>(maximum) - a;
  if (w == 0) RaiseDivisionByZero(span == 0);
  constexpr long double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr long double kHighest = std::numeric_limits<std::int32_t>::max();
  // One below the count, kept clear of the 32-bit limits until the end.
  long double whole = std::clamp(std::trunc(static_cast<long double>(RoundToGeneralDigits(span / w))),
                                 kLowest - 1, kHighest + 1);
  // The binary error of a first bound such as 35.7 can leave the quotient a hair beside a whole
  // number even after rounding; settle it on the boundaries themselves so that the maximum lies in
  // the last class.
  if (w > 0 && whole >= 0 && whole < kHighest) {
    if (whole > 0 && Boundary(a, w, whole) > maximum)
      --whole;
    else if (Boundary(a, w, whole + 1) <= maximum)
      ++whole;
  }
  return static_cast<std::int32_t>(std::clamp(whole + 1, kLowest, kHighest));
}

double ClassBoundary(double a, double w, std::int32_t r) { return Boundary(a, w, r); }

std::vector<double> ClassBoundaries(double a, double w, std::int32_t classes) {
  std::vector<double> boundaries(static_cast<std::size_t>(std::max(classes, 0)) + 1);
  for (std::size_t r = 0; r < boundaries.size(); ++r)
    boundaries[r] = ClassBoundary(a, w, static_cast<std::int32_t>(r));
  return boundaries;
}

}  // namespace varnoka
