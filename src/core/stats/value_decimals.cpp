#include "core/stats/value_decimals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/text/number_text.h"

namespace varnoka {
namespace {

// 10^22 is the largest power of ten that a double holds exactly.
constexpr int kExactPowers = 22;
constexpr std::array<double, kExactPowers + 1> kPowersOfTen = {1E0,  1E1,  1E2,  1E3,  1E4,  1E5,  1E6,  1E7,
                                                               1E8,  1E9,  1E10, 1E11, 1E12, 1E13, 1E14, 1E15,
                                                               1E16, 1E17, 1E18, 1E19, 1E20, 1E21, 1E22};
constexpr double kFifteenDigitsLimit = 1E15;

// Decimal places from a value's written-out decimal: from the 16 digits after the point of the largest double
// (1.7976931348623157E308) to the smallest subnormal's 324 decimals.
constexpr int kFewestPlaces = -308;
constexpr int kMostPlaces = 324;

// digits · 10^−places.
struct ScaledDecimal {
  std::int64_t digits;
  int places;
};

// What DigitsAtPlaces answers for a value that is no decimal of 15 digits at the places asked.
constexpr std::int64_t kNoDigits = std::numeric_limits<std::int64_t>::min();

// The value's digits at `places` decimal places when it is a decimal of at most 15 digits there: then it
// is the value's Shortest decimal, since no other decimal of 15 digits reads back as the same double.
// Both the product (or quotient) by an exact power of ten and the check back are correctly rounded.
// A plain integer answer, not an optional: this runs once per value of the file.
std::int64_t DigitsAtPlaces(double value, int places) {
  if (places < -kExactPowers || places > kExactPowers) return kNoDigits;
  const double power = kPowersOfTen[static_cast<std::size_t>(std::abs(places))];
  const double scaled = places >= 0 ? value * power : value / power;
  if (!(std::fabs(scaled) < kFifteenDigitsLimit)) return kNoDigits;
  // Adding ±0.5 is exact below 2^51, and the conversion cuts toward zero: the nearest whole number.
  const auto digits = static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
  const auto whole = static_cast<double>(digits);
  return (places >= 0 ? whole / power : whole * power) == value ? digits : kNoDigits;
}

// The value's Shortest decimal written out: at most 17 digits, for any value.
ScaledDecimal WrittenOut(double value) {
  const ShortestDecimal shortest = ToShortestDecimal(value);
  return {shortest.coefficient, -shortest.exponent};
}

// The digits of the values summed apart for each number of decimal places, exactly: each value's digits
// are below 10^17, so 128 bits hold the sum of more values than memory does.
class PlacesSums {
 public:
  void Add(__int128 digits, int places) {
    sums_[static_cast<std::size_t>(places - kFewestPlaces)] += digits;
    fewest_ = std::min(fewest_, places);
    most_ = std::max(most_, places);
  }

  ExactDecimal Total() const {
    using Integer = ExactDecimal::Integer;
    Integer total;
    for (int places = fewest_; places <= most_; ++places) {
      const __int128 sum = sums_[static_cast<std::size_t>(places - kFewestPlaces)];
      if (sum != 0) total += Integer(sum) * pow(Integer(10), static_cast<unsigned>(most_ - places));
    }
    return ExactDecimal::Scaled(total, -most_);
  }

 private:
  std::array<__int128, kMostPlaces - kFewestPlaces + 1> sums_{};
  int fewest_ = kMostPlaces;
  int most_ = kFewestPlaces;
};

}  // namespace

ExactDecimal DecimalSum(std::span<const double> values) {
  PlacesSums sums;
  // The values are summed in runs that share their decimal places, the places of the value before being
  // the likeliest for the next; a repeated value (sorted data repeat theirs) needs no check.
  int places = 0;
  __int128 run = 0;
  double before = 0;
  std::int64_t digits = 0;
  for (const double value : values) {
    if (value != before) {
      digits = DigitsAtPlaces(value, places);
      if (digits == kNoDigits) {
        sums.Add(run, places);
        run = 0;
        const ScaledDecimal written = WrittenOut(value);
        places = written.places;
        digits = written.digits;
      }
      before = value;
    }
    run += digits;
  }
  sums.Add(run, places);
  return sums.Total();
}

int MostDecimalPlaces(std::span<const double> values) {
  std::optional<int> most;
  double before = 0;  // zero has no decimal places
  for (const double value : values) {
    if (value == before) continue;
    before = value;
    // A value that is a decimal at the most places so far has no more places than that.
    if (most && DigitsAtPlaces(value, *most) != kNoDigits) continue;
    most = std::max(most.value_or(kFewestPlaces), WrittenOut(value).places);
  }
  return most.value_or(0);
}

}  // namespace varnoka
