#include "core/stats/class_proposal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "core/text/errors.h"
#include "core/text/number_text.h"
#include "core/stats/class_arithmetic.h"
#include "core/stats/exact_decimal.h"
#include "core/stats/value_decimals.h"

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
  int Exponent() const { return exponent_; }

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

// The power of ten of the first digit of the data's largest magnitude; that of the smallest double for
// data of zeros.
int MagnitudeExponent(const ExactDecimal& lowest, const ExactDecimal& highest) {
  constexpr int kSmallestDoubleExponent = -324;  // of 4.9E-324
  int exponent = kSmallestDoubleExponent;
  for (const ExactDecimal& extreme : {lowest, highest})
    if (extreme.Sign() != 0) exponent = std::max(exponent, extreme.LeadingExponent());
  return exponent;
}

// The largest multiple of `width` at or below `value`.
ExactDecimal FloorMultiple(const ExactDecimal& value, const ExactDecimal& width) {
  const ExactDecimal truncated = width * TruncatedQuotient(value, width);
  return (value - truncated).Sign() < 0 ? truncated - width : truncated;
}

// Whether the table builds with these classes as their boxes hold them: next to the smallest doubles
// (2.2250738585072E-308) a width of the data's last decimal place has no double of its own.
bool Builds(const ProposedClasses& classes, double maximum) {
  try {
    const ClassScale scale(TextToFloat(classes.first_bound), TextToFloat(classes.width));
    scale.Boundaries(scale.Count(maximum));
    return true;
  } catch (const PlatformError&) {  // a bound beyond the doubles, classes too fine or of too many digits
    return false;
  }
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
  const int magnitude = MagnitudeExponent(lowest, highest);

  // The classes of a width, when they are few enough.
  const auto classes_of = [&](const ExactDecimal& width) -> std::optional<ProposedClasses> {
    const ExactDecimal first_bound = FloorMultiple(lowest, width);
    if (TruncatedQuotient(highest - first_bound, width) + 1 > most_classes) return std::nullopt;
    return ProposedClasses{first_bound.Text(), width.Text()};
  };
  const auto builds = [&](const ProposedClasses& classes) { return Builds(classes, sorted.back()); };

  // The finest width that gives few enough classes and builds. Where a width has no double of its own
  // (next to the smallest doubles) a wider one is taken; where the classes run past the largest double,
  // a finer one, down to the data's 15th digit.
  std::optional<ProposedClasses> first;
  constexpr int kSmallestNormalExponent = -307;  // of the doubles that keep 15 digits
  const int coarsest = std::max(magnitude + 1, kSmallestNormalExponent);
  for (NiceWidths widths(exponent); !first || widths.Exponent() <= coarsest; widths.Next()) {
    const std::optional<ProposedClasses> classes = classes_of(widths.Width());
    if (!classes) continue;
    if (builds(*classes)) return *classes;
    if (!first) first = classes;
  }
  for (int finer = exponent - 1; finer >= magnitude - (kGeneralDigits - 1); --finer) {
    const std::optional<ProposedClasses> classes = classes_of(ExactDecimal::Scaled(5, finer));
    if (classes && builds(*classes)) return *classes;
  }
  return *first;
}

std::string FirstBoundForWidth(std::span<const double> sorted, double width) {
  return FloorMultiple(ExactDecimal::Shortest(sorted.front()), ExactDecimal::AtGeneralDigits(width)).Text();
}

}  // namespace varnoka
