#pragma once

#include <span>
#include <vector>

namespace varnoka {

// Median of the values (they need not be sorted; the caller's data is not changed).
// Requires at least one value.
double Median(std::span<const double> values);

// The modes: every value whose run of equal values (exact equality of doubles) is the longest,
// in ascending order. Empty when no value occurs more than once.
std::vector<double> Modes(std::span<const double> values);

}  // namespace varnoka
