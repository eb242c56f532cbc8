#include "stats/class_proposal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "stats/exact_decimal.h"
#include "stats/value_decimals.h"

namespace varnoka {
namespace {

// Sturges' rule, 1 + ⌈log₂ N⌉, held between 7 and 10 classes: below 7 it would halve the classes of a
// small class of pupils for the want of one.
std::int64_t MostClassesFor(std::size_t count) {
  return std::clamp<std::int64_t>(1 + std::bit_width(count - 1), 7, 10);
}

// The widths 1, 2, 5 × 10^k in ascending order.
class NiceWidths {
 public:
  explicit NiceWidths(int exponent) : exponent_(exponent) {}

  ExactDecimal Width() const { return ExactDecimal::Scaled(kSteps[step_], exponent_); }

  void Next() {
    step_ = (step_ + 1) % kSteps.size();
    if (step_ == 0) ++exponent_;
  }

 private:
  static constexpr std::array<long, 3> kSteps = {1, 2, 5};
  int exponent_;
  std::size_t step_ = 0;
};

// The power of ten of the finest width worth proposing: the data's last decimal place, and at least
// 10^(E − 14) for data whose largest magnitude has its first digit at 10^E. Every boundary from the
// minimum to the maximum then has at most 15 significant digits, since 10^(E + 1) is a multiple of
// each such width and no boundary lies beyond it.
int FinestWidthExponent(std::span<const double> sorted, const ExactDecimal& lowest,
                        const ExactDecimal& highest) {
  int exponent = -MostDecimalPlaces(sorted);
  for (const ExactDecimal& extreme : {lowest, highest})
    if (extreme.Sign() != 0) exponent = std::max(exponent, extreme.LeadingExponent() - (kGeneralDigits - 1));
  return exponent;
}

// The largest multiple of `width` at or below `value`.
ExactDecimal FloorMultiple(const ExactDecimal& value, const ExactDecimal& width) {
  const ExactDecimal truncated = width * TruncatedQuotient(value, width);
  return (value - truncated).Sign() < 0 ? truncated - width : truncated;
}

}  // namespace

ProposedClasses ProposeClasses(std::span<const double> sorted) {
  const ExactDecimal lowest = ExactDecimal::Shortest(sorted.front());
  const ExactDecimal highest = ExactDecimal::Shortest(sorted.back());
  const ExactDecimal span = highest - lowest;
  const std::int64_t most_classes = MostClassesFor(sorted.size());
  // No width below span / 10 gives at most 10 classes, and span / 10 is at least 10^(first digit − 1).
  int exponent = FinestWidthExponent(sorted, lowest, highest);
  if (span.Sign() != 0) exponent = std::max(exponent, span.LeadingExponent() - 1);
  for (NiceWidths widths(exponent);; widths.Next()) {
    const ExactDecimal width = widths.Width();
    const ExactDecimal first_bound = FloorMultiple(lowest, width);
    if (TruncatedQuotient(highest - first_bound, width) + 1 <= most_classes)
      return {first_bound.Text(), width.Text()};
  }
}

std::string FirstBoundForWidth(std::span<const double> sorted, double width) {
  return FloorMultiple(ExactDecimal::Shortest(sorted.front()), ExactDecimal::AtGeneralDigits(width)).Text();
}

}  // namespace varnoka
