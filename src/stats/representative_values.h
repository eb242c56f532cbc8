#pragma once

#include <span>
#include <string>
#include <vector>

#include "stats/exact_decimal.h"

namespace varnoka {

// Median of the values (they need not be sorted; the caller's data is not changed).
// Requires at least one value.
double Median(std::span<const double> values);

// The median and the modes of values sorted ascending. The median requires at least one value.
double MedianOfSorted(std::span<const double> sorted);
std::vector<double> ModesOfSorted(std::span<const double> sorted);

// The mean of the values, correctly rounded for any data a class meets: a compensated sum in
// extended precision, which neither overflows within the range of doubles nor depends on the order
// of the values. Requires at least one value.
double Mean(std::span<const double> values);

// The modes: every value whose run of equal values (exact equality of doubles) is the longest,
// in ascending order. Empty when no value occurs more than once.
std::vector<double> Modes(std::span<const double> values);

// The quartiles by the textbook method: the median splits the sorted values into a lower and an
// upper half (the median itself in neither when the count is odd); the first quartile is the median
// of the lower half, the third that of the upper half. One value is both quartiles. Exact decimals
// of the values' general-format texts, so that differences show no binary remainder.
struct Quartiles {
  ExactDecimal first;
  ExactDecimal third;
};
Quartiles QuartilesOfSorted(std::span<const double> sorted);

// One row of the representative values: its label and its value's text.
struct LabelledValue {
  std::string label;
  std::string text;

  friend bool operator==(const LabelledValue&, const LabelledValue&) = default;
};

// The representative values as the window lists them, in general format: "最小値", "最大値",
// "平均値", "中央値", then "最頻値" for a single mode or "最頻値1", "最頻値2", … for several, then
// "範囲", "第1四分位数", "第3四分位数" and "四分位範囲" as exact decimals. Requires at least one value.
std::vector<LabelledValue> RepresentativeValueRows(std::span<const double> values);

// The same from the values sorted ascending and their mean.
std::vector<LabelledValue> RepresentativeValueRowsOfSorted(std::span<const double> sorted, double mean);

}  // namespace varnoka
