#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/stats/exact_decimal.h"

namespace varnoka {

// The mean, the median and the quartiles are computed as a pupil computes them by hand: from the
// decimals the data file holds (ExactDecimal::Shortest), exactly, and rounded once half up to 15
// significant digits. The doubles they return are those of the rounded decimals, which the graphs mark.
// The values of a data set are never empty (loading refuses a file without data), and empty DataValues
// compute none of them.

// The double of a decimal rounded to 15 digits. The rounding of a value next to the largest double can
// lie just beyond it (1.79769313486232E308); it stands for that double, as its text reads back.
double DoubleOfRounded(const ExactDecimal& rounded);

// Median of the values (they need not be sorted; the caller's data is not changed).
// Requires at least one value.
double Median(std::span<const double> values);

// The median of values sorted ascending, rounded to 15 digits; its double. Requires at least one value.
ExactDecimal DecimalMedianOfSorted(std::span<const double> sorted);
double MedianOfSorted(std::span<const double> sorted);

// The modes of values sorted ascending.
std::vector<double> ModesOfSorted(std::span<const double> sorted);

// The mean of the values, Σ / N rounded to 15 digits, and its double: 1/3 is 0.333333333333333, the
// mean of 0.3, −0.1 and −0.2 is 0. Neither overflows nor depends on the order of the values. Requires
// at least one value.
ExactDecimal DecimalMean(std::span<const double> values);
double Mean(std::span<const double> values);

// The modes: every value whose run of equal values (exact equality of doubles) is the longest,
// in ascending order. Empty when no value occurs more than once.
std::vector<double> Modes(std::span<const double> values);

// The quartiles by the textbook method: the median splits the sorted values into a lower and an
// upper half (the median itself in neither when the count is odd); the first quartile is the median
// of the lower half, the third that of the upper half. One value is both quartiles. Each is rounded to
// 15 digits, and the interquartile range is taken from the exact quartiles before it is rounded.
struct Quartiles {
  ExactDecimal first;
  ExactDecimal third;
  ExactDecimal interquartile_range;
};
// Requires at least one value.
Quartiles QuartilesOfSorted(std::span<const double> sorted);

// One row of the representative values: its label and its value's text.
struct LabelledValue {
  std::string label;
  std::string text;

  friend bool operator==(const LabelledValue&, const LabelledValue&) = default;
};

// The representative values as the window lists them, in general format: "最小値", "最大値",
// "平均値", "中央値", then "最頻値" for a single mode or "最頻値1", "最頻値2", … for several, then
// "範囲", "第1四分位数", "第3四分位数" and "四分位範囲", each exact from the values' decimals and then
// rounded once to 15 digits by the same rule, so that no value shows outside [最小値, 最大値].
// Requires at least one value.
std::vector<LabelledValue> RepresentativeValueRows(std::span<const double> values);

// The same from the values sorted ascending and their mean (DecimalMean); requires at least one value.
std::vector<LabelledValue> RepresentativeValueRowsOfSorted(std::span<const double> sorted,
                                                           const ExactDecimal& mean);

}  // namespace varnoka
