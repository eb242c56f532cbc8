/*
 * Reads the typed class boxes into numbers and works out class counts and boundaries from them.
 * The arithmetic stays in exact decimals, and a boundary is rounded to a double only once it is
 * complete, so errors do not add up from class to class. Input that cannot be used ends in an
 * InputError.
 */
#include "core/stats/class_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/errors.h"
#include "core/text/number_text.h"

namespace varnoka {

namespace {

// The number in a box, with full-width digits read as half-width; `message` when there is none.
double NumberInBox(const std::string& typed, const char* message) {
  try {
    return TextToFloat(HalfWidthNumberText(typed));
  } catch (const ConversionError&) {
    throw InputError(message);
  }
}

std::int32_t CountInBox(const std::string& typed) {
  try {
    const std::int32_t count = TextToInt(HalfWidthNumberText(typed));
    // A count below 1 leaves the try block and meets the same error as text that is no integer.
    if (count >= 1) return count;
  } catch (const ConversionError&) {
  }
  throw InputError(kDataCountMessage);
}

}  // namespace

ClassInputs ReadClassInputs(const TypedClasses& typed) {
  ClassInputs inputs;
  inputs.first_bound = NumberInBox(typed.first_bound, kFirstBoundMessage);
  inputs.width = NumberInBox(typed.width, kWidthMessage);
  // Negated so that NaN is refused too, which `<= 0` would let through.
  if (!(inputs.width > 0)) throw InputError(kWidthMessage);
  inputs.data_count = CountInBox(typed.data_count);
  return inputs;
}

// Takes a width of 0 or below without complaint; Count refuses it, and so does Boundaries once
// there is a second boundary.
ClassScale::ClassScale(double first_bound, double width)
    : first_bound_(ExactDecimal::AtGeneralDigits(first_bound)),
      width_(ExactDecimal::AtGeneralDigits(width)) {}

std::int32_t ClassScale::Count(double maximum) const {
  const ExactDecimal span = ExactDecimal::Shortest(maximum) - first_bound_;
  if (width_.Sign() <= 0) throw InputError(kWidthMessage);
  constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
  // With a = 130 and w = 5, a maximum of 152 gives 22 / 5 → 4, so 5 classes; 150, itself a
  // boundary, also gives 5. The lower limit is one below the 32-bit range because 1 is added next,
  // in 64 bits, where it cannot overflow.
  const std::int64_t whole = std::clamp(TruncatedQuotient(span, width_), kLowest - 1, kHighest);
  return static_cast<std::int32_t>(std::clamp(whole + 1, kLowest, kHighest));
}

namespace {

// The double a boundary is compared with; InputError beyond the range of doubles.
double DoubleOfBoundary(const ExactDecimal& boundary) {
  const double nearest = boundary.ToDouble();
  if (!std::isfinite(nearest)) throw InputError(kBoundaryOutOfRangeMessage);
  return nearest;
}

}  // namespace

double ClassScale::Boundary(std::int32_t r) const { return DoubleOfBoundary(ExactBoundary(r)); }

std::vector<double> ClassScale::Boundaries(std::int32_t classes) const {
  // A negative count is taken as 0, so boundary 0 is there in any case.
  std::vector<double> boundaries(static_cast<std::size_t>(std::max(classes, 0)) + 1);
  bool too_many_digits = false;
  for (std::int32_t r = 0; r < static_cast<std::int32_t>(boundaries.size()); ++r) {
    const ExactDecimal boundary = ExactBoundary(r);
    boundaries[r] = DoubleOfBoundary(boundary);
    if (r > 0 && boundaries[r] <= boundaries[r - 1]) throw InputError(kBoundariesTooFineMessage);
    too_many_digits = too_many_digits || boundary.SignificantDigits() > kGeneralDigits;
  }
  // Checked after every boundary: boundaries that are the same double are the more telling fault.
  if (too_many_digits) throw InputError(kBoundaryDigitsMessage);
  return boundaries;
}

std::string ClassScale::BoundaryText(std::int32_t r) const { return ExactBoundary(r).Text(); }

}  // namespace varnoka
