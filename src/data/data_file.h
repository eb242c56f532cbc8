#pragma once

#include <string>

namespace varnoka {

// The number of data lines of a data file: the lines before its first empty line, or all of them.
// Raises InOutError when the file cannot be read.
int CountDataLines(const std::string& path);

}  // namespace varnoka
