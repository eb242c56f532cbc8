#pragma once

#include <string>

namespace varnoka {

// Writes a data file of `count` values with one decimal, like pupils' heights in cm, with CR LF
// line ends, and returns its path in the system's temporary folder.
std::string WriteSampleDataFile(int count);

// The memory the process holds now, in bytes.
long ResidentBytes();

}  // namespace varnoka
