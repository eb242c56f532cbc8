/*
 * Computes median, mean, modes and quartiles and turns them into labelled text rows.
 * RepresentativeValueRows sorts a copy and takes the mean, then hands both to
 * RepresentativeValueRowsOfSorted. The functions ending in OfSorted take ascending order as given
 * and do not check it. Range and quartiles are worked out as decimals, while mean and median stay
 * doubles until they are formatted.
 */
#include "stats/representative_values.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/errors.h"
#include "platform/number_text.h"

namespace varnoka {

double Median(std::span<const double> values) {
  if (values.empty()) throw RangeError("範囲チェックエラー");
  std::vector<double> sorted(values.begin(), values.end());
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  // nth_element places the upper middle value as sorting would and leaves the smaller ones before it.
  std::nth_element(sorted.begin(), middle, sorted.end());
  if (sorted.size() % 2 == 1) return *middle;
  // For 4, 1, 3, 2 the middle index is 2: 3 lands there with 1 and 2 before it, the largest of
  // those is 2, and the result is 2.5. std::midpoint does not overflow where adding two huge
  // values first would.
  return std::midpoint(*std::max_element(sorted.begin(), middle), *middle);
}

double Mean(std::span<const double> values) {
  if (values.empty()) throw RangeError("範囲チェックエラー");
  // Neumaier's summation: the compensation gathers what each addition rounded away.
  long double sum = 0;
  long double compensation = 0;
  for (const double value : values) {
    const long double next = sum + value;
    // Subtracting the rounded sum from the larger operand first keeps the low part of the smaller:
    // if 1e30 + 1 rounds to 1e30, then (1e30 - 1e30) + 1 recovers the 1.
    compensation += std::fabs(sum) >= std::fabs(value) ? (sum - next) + value : (value - next) + sum;
    sum = next;
  }
  return static_cast<double>((sum + compensation) / static_cast<long double>(values.size()));
}

double MedianOfSorted(std::span<const double> sorted) {
  if (sorted.empty()) throw RangeError("範囲チェックエラー");
  const std::size_t middle = sorted.size() / 2;
  return sorted.size() % 2 == 1 ? sorted[middle] : std::midpoint(sorted[middle - 1], sorted[middle]);
}

std::vector<double> ModesOfSorted(std::span<const double> sorted) {
  std::vector<double> modes;
  std::size_t longest_run = 1;
  for (auto run_start = sorted.begin(); run_start != sorted.end();) {
    const double value = *run_start;
    const auto run_end =
        std::find_if(run_start, sorted.end(), [value](double other) { return other != value; });
    const auto run_length = static_cast<std::size_t>(run_end - run_start);
    if (run_length > longest_run) {
      longest_run = run_length;
      modes.clear();
    }
    // For 1, 2, 2, 3, 3 the single 1 ties with the initial longest_run of 1 but is not kept; 2, 2
    // raises it to 2 and is pushed; 3, 3 ties and is pushed too, giving 2 and 3.
    if (run_length == longest_run && run_length > 1) modes.push_back(value);
    run_start = run_end;
  }
  return modes;
}

std::vector<double> Modes(std::span<const double> values) {
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  return ModesOfSorted(sorted);
}

namespace {

ExactDecimal DecimalMedianOfSorted(std::span<const double> sorted) {
  const std::size_t middle = sorted.size() / 2;
  if (sorted.size() % 2 == 1) return ExactDecimal::AtGeneralDigits(sorted[middle]);
  return (ExactDecimal::AtGeneralDigits(sorted[middle - 1]) + ExactDecimal::AtGeneralDigits(sorted[middle]))
      .Half();
}

}  // namespace

Quartiles QuartilesOfSorted(std::span<const double> sorted) {
  if (sorted.empty()) throw RangeError("範囲チェックエラー");
  // With one value half is 0, and DecimalMedianOfSorted would read index middle - 1 of an empty
  // span.
  if (sorted.size() == 1) return {DecimalMedianOfSorted(sorted), DecimalMedianOfSorted(sorted)};
  const std::size_t half = sorted.size() / 2;
  // For 1, 2, 3, 4, 5 half is 2, so the parts are 1, 2 and 4, 5 and the quartiles 1.5 and 4.5; the
  // 3 is in neither part.
  return {DecimalMedianOfSorted(sorted.first(half)), DecimalMedianOfSorted(sorted.last(half))};
}

std::vector<LabelledValue> RepresentativeValueRows(std::span<const double> values) {
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  return RepresentativeValueRowsOfSorted(sorted, Mean(values));
}

std::vector<LabelledValue> RepresentativeValueRowsOfSorted(std::span<const double> sorted, double mean) {
  if (sorted.empty()) throw RangeError("範囲チェックエラー");
  std::vector<LabelledValue> rows{{"最小値", FormatGeneral(sorted.front())},
                                  {"最大値", FormatGeneral(sorted.back())},
                                  {"平均値", FormatGeneral(mean)},
                                  {"中央値", FormatGeneral(MedianOfSorted(sorted))}};
  const std::vector<double> modes = ModesOfSorted(sorted);
  // Without a mode this adds nothing and the list ends with eight rows; each mode adds one.
  for (std::size_t j = 0; j < modes.size(); ++j) {
    const std::string label = modes.size() == 1 ? "最頻値" : "最頻値" + std::to_string(j + 1);
    rows.push_back({label, FormatGeneral(modes[j])});
  }
  const ExactDecimal range =
      ExactDecimal::AtGeneralDigits(sorted.back()) - ExactDecimal::AtGeneralDigits(sorted.front());
  const Quartiles quartiles = QuartilesOfSorted(sorted);
  rows.push_back({"範囲", range.Text()});
  rows.push_back({"第1四分位数", quartiles.first.Text()});
  rows.push_back({"第3四分位数", quartiles.third.Text()});
  rows.push_back({"四分位範囲", (quartiles.third - quartiles.first).Text()});
  return rows;
}

}  // namespace varnoka
