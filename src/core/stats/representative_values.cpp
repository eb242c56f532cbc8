/*
 * Turns a data set into the rows of its representative values, calculating with the decimals its
 * doubles stand for instead of the doubles themselves. The functions named OfSorted rely on
 * ascending order, because they read positions and runs of equal values, while Median and Modes
 * arrange a copy of their own. RepresentativeValueRows sorts a copy, takes the mean and hands both
 * to RepresentativeValueRowsOfSorted, which puts the rows together.
 */
#include "core/stats/representative_values.h"

#include <algorithm>
#include <limits>

#include "core/stats/value_decimals.h"

namespace varnoka {
namespace {

// A value's text as the rows show it: its decimal rounded to 15 digits by the rule of the mean.
std::string RoundedText(double value) {
  return ExactDecimal::Shortest(value).RoundedToGeneralDigits().Text();
}

// The midpoint of two values' decimals, exactly.
ExactDecimal ExactMidpoint(double lower, double upper) {
  // Decimal addition avoids the binary error: 0.1 and 0.2 give 0.3 and then 0.15, where a sum of
  // doubles would start from 0.30000000000000004.
  return (ExactDecimal::Shortest(lower) + ExactDecimal::Shortest(upper)).Half();
}

// Left unrounded so that QuartilesOfSorted can subtract two such medians first. Four values give
// middle 2, hence the midpoint of elements 1 and 2.
ExactDecimal ExactMedianOfSorted(std::span<const double> sorted) {
  const std::size_t middle = sorted.size() / 2;
  if (sorted.size() % 2 == 1) return ExactDecimal::Shortest(sorted[middle]);
  return ExactMidpoint(sorted[middle - 1], sorted[middle]);
}

}  // namespace

double DoubleOfRounded(const ExactDecimal& rounded) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return std::clamp(rounded.ToDouble(), -kLargest, kLargest);
}

double Median(std::span<const double> values) {
  std::vector<double> sorted(values.begin(), values.end());
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  // nth_element places the upper middle value as sorting would and leaves the smaller ones before it.
  std::nth_element(sorted.begin(), middle, sorted.end());
  // For an even count the lower middle value is the largest one before middle, since nth_element
  // leaves that part unordered: {4, 1, 3, 2} has 3 at middle and 2 as the maximum before it, so
  // the median is 2.5.
  const ExactDecimal median = sorted.size() % 2 == 1
                                  ? ExactDecimal::Shortest(*middle)
                                  : ExactMidpoint(*std::max_element(sorted.begin(), middle), *middle);
  return DoubleOfRounded(median.RoundedToGeneralDigits());
}

ExactDecimal DecimalMean(std::span<const double> values) {
  return RoundedQuotient(DecimalSum(values), static_cast<std::int64_t>(values.size()));
}

double Mean(std::span<const double> values) { return DoubleOfRounded(DecimalMean(values)); }

ExactDecimal DecimalMedianOfSorted(std::span<const double> sorted) {
  return ExactMedianOfSorted(sorted).RoundedToGeneralDigits();
}

double MedianOfSorted(std::span<const double> sorted) {
  return DoubleOfRounded(DecimalMedianOfSorted(sorted));
}

std::vector<double> ModesOfSorted(std::span<const double> sorted) {
  std::vector<double> modes;
  // Starting at 1 keeps single values out. In 1, 2, 2, 3, 3 the run of 2 raises this to 2 and
  // clears the list, then the run of 3 ties and is added: {2, 3}.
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

Quartiles QuartilesOfSorted(std::span<const double> sorted) {
  const std::size_t half = sorted.size() / 2;
  // The halves of 1, 2, 3, 4, 5 are {1, 2} and {4, 5}, with quartiles 1.5 and 4.5. A single value
  // makes half 0, so the whole span stands in for the empty halves.
  const ExactDecimal first = ExactMedianOfSorted(sorted.size() == 1 ? sorted : sorted.first(half));
  const ExactDecimal third = ExactMedianOfSorted(sorted.size() == 1 ? sorted : sorted.last(half));
  return {first.RoundedToGeneralDigits(), third.RoundedToGeneralDigits(),
          (third - first).RoundedToGeneralDigits()};
}

std::vector<LabelledValue> RepresentativeValueRows(std::span<const double> values) {
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  return RepresentativeValueRowsOfSorted(sorted, DecimalMean(values));
}

std::vector<LabelledValue> RepresentativeValueRowsOfSorted(std::span<const double> sorted,
                                                           const ExactDecimal& mean) {
  // The mean is written as it comes, so the caller passes it already rounded, as DecimalMean
  // returns it.
  std::vector<LabelledValue> rows{{"最小値", RoundedText(sorted.front())},
                                  {"最大値", RoundedText(sorted.back())},
                                  {"平均値", mean.Text()},
                                  {"中央値", DecimalMedianOfSorted(sorted).Text()}};
  const std::vector<double> modes = ModesOfSorted(sorted);
  for (std::size_t j = 0; j < modes.size(); ++j) {
    const std::string label = modes.size() == 1 ? "最頻値" : "最頻値" + std::to_string(j + 1);
    rows.push_back({label, RoundedText(modes[j])});
  }
  const ExactDecimal range = ExactDecimal::Shortest(sorted.back()) - ExactDecimal::Shortest(sorted.front());
  const Quartiles quartiles = QuartilesOfSorted(sorted);
  rows.push_back({"範囲", range.Text()});
  rows.push_back({"第1四分位数", quartiles.first.Text()});
  rows.push_back({"第3四分位数", quartiles.third.Text()});
  rows.push_back({"四分位範囲", quartiles.interquartile_range.Text()});
  return rows;
}

}  // namespace varnoka
