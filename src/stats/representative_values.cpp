#include "stats/representative_values.h"

#include <algorithm>

#include "platform/errors.h"

namespace varnoka {

double Median(std::span<const double> values) {
  if (values.empty()) throw RangeError("範囲チェックエラー");
  std::vector<double> sorted(values.begin(), values.end());
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  // nth_element places the upper middle value as sorting would and leaves the smaller ones before it.
  std::nth_element(sorted.begin(), middle, sorted.end());
  if (sorted.size() % 2 == 1) return *middle;
  const double lower_middle = *std::max_element(sorted.begin(), middle);
  return (lower_middle + *middle) / 2;
}

std::vector<double> Modes(std::span<const double> values) {
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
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
    if (run_length == longest_run && run_length > 1) modes.push_back(value);
    run_start = run_end;
  }
  return modes;
}

}  // namespace varnoka
