#pragma once

#include <span>

namespace varnoka {

// Sorts ascending. Data with few distinct values (heights to one decimal, test scores) are sorted in
// linear time by counting each distinct value; other large data are sorted in two halves,
// on both cores where there are threads.
void SortValues(std::span<double> values);

}  // namespace varnoka
