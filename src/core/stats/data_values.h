#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/stats/representative_values.h"

namespace varnoka {

// The values of one data set: in file order with their texts, and one sorted copy from
// which the representative values and every table are taken.
class DataValues {
 public:
  DataValues() = default;
  // Sorts the values once.
  explicit DataValues(std::shared_ptr<const LoadedData> data);

  bool Empty() const { return Count() == 0; }
  std::size_t Count() const { return sorted_->size(); }
  std::span<const double> Values() const;
  std::span<const double> Sorted() const { return *sorted_; }
  // The sorted copy itself, for a graph that keeps it (the dot plot) without copying it.
  const std::shared_ptr<const std::vector<double>>& SharedSorted() const { return sorted_; }
  // The mean, computed once at loading from the decimals of the values (Mean): the double of its text.
  double MeanValue() const { return mean_; }
  const std::shared_ptr<const LoadedData>& Data() const { return data_; }

  // "最小値", "最大値", "平均値", "中央値" and the modes, as the values grid lists them.
  const std::vector<LabelledValue>& RepresentativeValueRows() const { return rows_; }

  // The first n values sorted (all of them when n is the count or more), for a table of the first
  // n: the sorted copy itself, or `scratch` holding a sorted copy of the first n.
  std::span<const double> SortedFirst(std::int64_t n, std::vector<double>& scratch) const;

 private:
  std::shared_ptr<const LoadedData> data_;
  std::shared_ptr<const std::vector<double>> sorted_ = std::make_shared<const std::vector<double>>();
  double mean_ = 0;
  std::vector<LabelledValue> rows_;
};

}  // namespace varnoka
