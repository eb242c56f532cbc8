#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varnoka {

// The number of data lines of a data file: the lines before its first empty line, or all of them.
// Raises InOutError when the file cannot be read.
int CountDataLines(const std::string& path);

// The values of a data file, at most `capacity` of them (none when it is 0 or less): the first line,
// then the lines before the next empty line, each converted from Shift-JIS and read with
// TextToFloat. An empty file or an empty first line is therefore not a number. `keep_text` gets each
// line's text once it has been read as a number. Raises InOutError when the file cannot be read and
// ConversionError for a line that is not a number.
std::vector<double> ReadDataValues(const std::string& path, std::int32_t capacity,
                                   const std::function<void(std::string&&)>& keep_text = {});

// The bytes of a data file holding `text` (UTF-8, lines ending at LF) as typed: lines joined by CR LF,
// a line end after the last line only when the text ends with one, nothing checked, in Shift-JIS
// with "?" for a character that code page cannot hold.
std::string DataFileBytes(std::string_view text);

}  // namespace varnoka
