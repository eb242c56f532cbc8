/*
 * Sorts a loaded data set once at construction and takes its mean and representative values from
 * that sorted copy; a request for fewer than all values sorts again, into the caller's buffer.
 */
#include "core/stats/data_values.h"

#include <algorithm>

#include "core/stats/sort_values.h"

namespace varnoka {
namespace {

std::shared_ptr<const std::vector<double>> SortedCopy(std::span<const double> values) {
  auto sorted = std::make_shared<std::vector<double>>(values.begin(), values.end());
  SortValues(*sorted);
  return sorted;
}

}  // namespace

DataValues::DataValues(std::shared_ptr<const LoadedData> data)
    : data_(std::move(data)), sorted_(SortedCopy(data_->values)) {
  // Without values the mean stays 0 and the rows stay empty.
  if (sorted_->empty()) return;
  const ExactDecimal mean = DecimalMean(*sorted_);
  mean_ = DoubleOfRounded(mean);
  rows_ = RepresentativeValueRowsOfSorted(*sorted_, mean);
}

std::span<const double> DataValues::Values() const {
  return data_ ? std::span<const double>(data_->values) : std::span<const double>();
}

std::span<const double> DataValues::SortedFirst(std::int64_t n, std::vector<double>& scratch) const {
  if (n >= static_cast<std::int64_t>(Count())) return *sorted_;
  const auto first = Values().first(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
  // The returned span views scratch, so it holds only while scratch lives unchanged.
  scratch.assign(first.begin(), first.end());
  SortValues(scratch);
  return scratch;
}

}  // namespace varnoka
