#pragma once

#include <cstdint>
#include <vector>

namespace varnoka {

// Class frequencies: element i is the frequency of class i; element 0 is not used.
using ClassFrequencies = std::vector<std::int32_t>;

// More classes than this are refused: the table would be unreadable, and a tiny width would
// otherwise ask for millions of rows. The graphs draw as many, so a table that is built can be drawn.
inline constexpr std::int32_t kMaxClassCount = 1000;

}  // namespace varnoka
