/*
 * Keeps a lesson's values twice, in loaded order and sorted ascending, so that order statistics
 * need no new sort. The constructor sorts the copy and takes the mean once; the const methods here
 * read what it stored.
 */
#include "stats/lesson.h"

#include <algorithm>
#include <thread>

namespace varnoka {
namespace {

// Below this many values a second thread costs more than it saves.
constexpr std::size_t kParallelSortSize = 1 << 16;

}  // namespace

void SortValues(std::span<double> values) {
  if (values.size() < kParallelSortSize) return std::sort(values.begin(), values.end());
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::thread lower([&] { std::sort(values.begin(), middle); });
  std::sort(middle, values.end());
  // The merge needs both halves sorted, so the join comes first.
  lower.join();
  std::inplace_merge(values.begin(), middle, values.end());
}

Lesson::Lesson(std::shared_ptr<const LoadedData> data)
    : data_(std::move(data)), sorted_(data_->values.begin(), data_->values.end()) {
  SortValues(sorted_);
  // Mean throws on an empty span, so a lesson without values skips it.
  if (!sorted_.empty()) mean_ = Mean(Values());
}

std::span<const double> Lesson::Values() const {
  return data_ ? std::span<const double>(data_->values) : std::span<const double>();
}

std::vector<LabelledValue> Lesson::RepresentativeValueRows() const {
  return RepresentativeValueRowsOfSorted(sorted_, mean_);
}

std::span<const double> Lesson::SortedFirst(std::int64_t n, std::vector<double>& scratch) const {
  // This path leaves scratch untouched. Otherwise the returned span points into scratch and lasts
  // only as long as its contents; a negative n counts as 0.
  if (n >= static_cast<std::int64_t>(Count())) return sorted_;
  const auto first = Values().first(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
  scratch.assign(first.begin(), first.end());
  SortValues(scratch);
  return scratch;
}

}  // namespace varnoka
