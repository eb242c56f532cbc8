/*
 * Derives the class count and the class boundaries from a first bound and a width held as exact
 * decimals. Conversion to double comes only at the end, in Boundary, so rounding errors do not
 * build up from class to class.
 */
#include "stats/class_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/errors.h"

namespace varnoka {

void RaiseDivisionByZero(bool dividend_is_zero) {
  throw FloatError(dividend_is_zero ? "不正な浮動小数点数演算命令" : "0 による浮動小数点数除算");
}

ClassScale::ClassScale(double first_bound, double width)
    : first_bound_(ExactDecimal::AtGeneralDigits(first_bound)),
      width_(ExactDecimal::AtGeneralDigits(width)) {}

std::int32_t ClassScale::Count(double maximum) const {
  const ExactDecimal span = ExactDecimal::AtGeneralDigits(maximum) - first_bound_;
  // Both sign checks come before the division, which needs a divisor other than zero.
  if (width_.Sign() == 0) RaiseDivisionByZero(span.Sign() == 0);
  if (width_.Sign() < 0) throw InputError(kNegativeWidthMessage);
  constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
  // With first bound 130, width 5 and maximum 152.3, 22.3 / 5 is cut to 4, giving 5 classes. The
  // quotient may sit at the 64-bit limit, so it is clamped before 1 is added, which could
  // otherwise overflow.
  const std::int64_t whole = std::clamp(TruncatedQuotient(span, width_), kLowest - 1, kHighest);
  return static_cast<std::int32_t>(std::clamp(whole + 1, kLowest, kHighest));
}

double ClassScale::Boundary(std::int32_t r) const {
  const double boundary = ExactBoundary(r).ToDouble();
  if (!std::isfinite(boundary)) throw InputError(kBoundaryOutOfRangeMessage);
  return boundary;
}

std::vector<double> ClassScale::Boundaries(std::int32_t classes) const {
  // One more element than classes, because n classes have n + 1 boundaries.
  std::vector<double> boundaries(static_cast<std::size_t>(std::max(classes, 0)) + 1);
  for (std::size_t r = 0; r < boundaries.size(); ++r) boundaries[r] = Boundary(static_cast<std::int32_t>(r));
  return boundaries;
}

std::string ClassScale::BoundaryText(std::int32_t r) const { return ExactBoundary(r).Text(); }

}  // namespace varnoka
