#pragma once

#include <string>
#include <string_view>

namespace varnoka {

// The number of data lines of a data file: the lines before its first empty line, or all of them.
// Raises InOutError when the file cannot be read.
int CountDataLines(const std::string& path);

// The bytes of a data file holding `text` (UTF-8, lines ending at LF) as typed: lines joined by CR LF,
// a line end after the last line only when the text ends with one, nothing checked, in Shift-JIS
// with "?" for a character that code page cannot hold.
std::string DataFileBytes(std::string_view text);

}  // namespace varnoka
