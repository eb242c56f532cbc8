#pragma once

#include <string>
#include <vector>

#include "core/stats/representative_values.h"

namespace varnoka {

// The representative values of two sets side by side, as the values grid and the batch mode show a
// comparison: a row of the sets' names (its first cell empty), then a row per value with its label
// and each set's text. Rows follow the order of the labels in the lists; numbered rows ("最頻値1",
// "最頻値2", … or a single "最頻値") are numbered across both sets, so that a set with one mode and a
// set with three give 最頻値1 … 最頻値3, with an empty cell where a set has no such row.
std::vector<std::vector<std::string>> ValuesSideBySide(const std::string& first_name,
                                                       const std::vector<LabelledValue>& first,
                                                       const std::string& second_name,
                                                       const std::vector<LabelledValue>& second);

}  // namespace varnoka
