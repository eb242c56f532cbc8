#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors.h"

namespace varnoka {

// The values of a data file and the texts its lines show them with. Only the texts that are not
// the general format of their value ("9.0", " 3") are kept, packed in one string; all other lines
// show as FormatGeneral writes their value.
class LoadedData {
 public:
  std::vector<double> values;

  // The text of the line that gave value `index`, as the file has it (converted to UTF-8).
  std::string Text(std::size_t index) const;

  // Keeps the text of the last value read, when it is not the general format of the value.
  void KeepText(std::string_view text);
  std::size_t KeptTextCount() const { return kept_indices_.size(); }

  // The first `count` values of `rest`, with their kept texts, after this one's.
  void Append(const LoadedData& rest, std::size_t count);

 private:
  std::vector<std::uint32_t> kept_indices_;  // ascending
  std::vector<std::uint32_t> kept_ends_;     // where each kept text ends in kept_chars_
  std::string kept_chars_;
};

// A line that is not a number: the ConversionError of its text, with the lines before it.
class DataLineError : public ConversionError {
 public:
  DataLineError(const ConversionError& error, LoadedData lines_before)
      : ConversionError(error), lines_before_(std::move(lines_before)) {}
  const LoadedData& LinesBefore() const { return lines_before_; }

 private:
  LoadedData lines_before_;
};

// The data file read at once: the first line, then the lines before the next empty line, at most
// `capacity` of them, each converted from Shift-JIS and read as TextToFloat reads it. An empty file
// or an empty first line is therefore not a number. Raises InOutError when the file cannot be read
// and DataLineError for a line that is not a number.
LoadedData ReadDataFile(const std::string& path, std::size_t capacity = static_cast<std::size_t>(INT32_MAX));

// The bytes of a data file holding `text` (UTF-8, lines ending at LF) as typed: lines joined by CR LF,
// a line end after the last line only when the text ends with one, nothing checked, in Shift-JIS
// with "?" for a character that code page cannot hold.
std::string DataFileBytes(std::string_view text);

}  // namespace varnoka
