#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Chooses the column of a file whose lines hold several numeric columns, given their names (the
// header's texts, or "1列目", "2列目", …): its index among `names`, or nothing to cancel the load.
using ColumnChooser = std::function<std::optional<std::size_t>(const std::vector<std::string>& names)>;

// The data file read at once, at most `capacity` values; nothing when choose_column cancelled.
// The bytes are UTF-8 (with or without a byte-order mark) when they are valid UTF-8, Shift-JIS
// otherwise. Lines end at CR LF, LF or a lone CR, and a final Ctrl-Z is ignored. Blank lines are
// skipped, and so is a first line without any number in it (a header). A value may be written with
// full-width characters and blanks around it (HalfWidthNumberText). When a line that is not a number
// holds commas, tabs or semicolons, every line is cut into columns there (not at commas where the
// comma is the decimal separator): a numeric column (a number in each of its cells that is not
// blank) is read, and where there are several, choose_column picks one; without a chooser they
// raise InputError naming them. Raises InOutError when the file cannot be read, InputError
// "データが入っていません" for a file without values and InputError naming the first line that is
// not a number.
std::optional<LoadedData> ReadDataFile(const std::string& path, const ColumnChooser& choose_column,
                                       std::size_t capacity = static_cast<std::size_t>(INT32_MAX));

// A line that keeps data from loading: its number (1-based, every line counted) and its text.
struct NotANumberLine {
  std::size_t number = 0;
  std::string text;
};

// The lines that keep `text` (UTF-8 data as a file holds it) from loading, by the rules that
// ReadDataFile reads with: the first few of them, and how many there are in all. None when the
// text has no number at all.
struct NotANumberLines {
  std::vector<NotANumberLine> first;
  std::size_t count = 0;
};
NotANumberLines FindNotANumberLines(std::string_view text);

// The bytes of a data file holding `text` (UTF-8, lines ending at LF) as typed: lines joined by CR LF,
// a line end after the last line only when the text ends with one, nothing checked, in Shift-JIS
// with "?" for a character that code page cannot hold.
std::string DataFileBytes(std::string_view text);

}  // namespace varnoka
