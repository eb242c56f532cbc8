#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/number_text.h"
#include "core/files/text_file.h"

namespace varnoka {

// The lines of a text, each without its LF, CR LF or lone CR; a last line without a line end
// counts, an empty end of the text does not.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : rest_(text) {}

  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    std::size_t length = 0;
    while (length < rest_.size() && rest_[length] != '\n' && rest_[length] != '\r') ++length;
    line = rest_.substr(0, length);
    const bool cr_lf = length + 1 < rest_.size() && rest_[length] == '\r' && rest_[length + 1] == '\n';
    rest_.remove_prefix(std::min(length + (cr_lf ? 2 : 1), rest_.size()));
    ++line_number_;
    return true;
  }

  // The number of the line Next returned last, counted from 1.
  std::size_t LineNumber() const { return line_number_; }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
  std::size_t line_number_ = 0;
};

// Where the line after position `at` begins; npos when none does.
std::size_t NextLineStart(std::string_view text, std::size_t at);

// About how many lines `text` holds, rather more than fewer: the values of a part of a file are
// reserved by it.
std::size_t EstimateLines(std::string_view text);

// How lines are cut into cells: not at all (the line is its one cell), or at separators. Cells lose
// the blanks and the quotes of a spreadsheet's CSV around them.
class CellSplitter {
 public:
  static CellSplitter WholeLines() { return CellSplitter({}); }

  // At commas, tabs and semicolons; not at commas where the comma is the decimal separator.
  static CellSplitter Columns(std::string_view decimal_separator) {
    return CellSplitter(decimal_separator == "," ? "\t;" : "\t;,");
  }

  bool Cuts(std::string_view line) const { return line.find_first_of(separators_) != std::string_view::npos; }

  // The cell at `column`; empty when the line has fewer cells.
  std::string_view Cell(std::string_view line, std::size_t column) const {
    if (separators_.empty()) return column == 0 ? line : std::string_view();
    for (; column > 0; --column) {
      const std::size_t end = line.find_first_of(separators_);
      if (end == std::string_view::npos) return {};
      line.remove_prefix(end + 1);
    }
    return Unquoted(line.substr(0, line.find_first_of(separators_)));
  }
  // The first cell that is not empty; empty when there is none.
  std::string_view FirstFilledCell(std::string_view line) const;
  std::vector<std::string_view> Cells(std::string_view line) const;

 private:
  explicit CellSplitter(std::string_view separators) : separators_(separators) {}

  // A cell of a spreadsheet's CSV without the blanks and the quotes around it.
  static std::string_view Unquoted(std::string_view cell);

  std::string_view separators_;
};

// How the characters of a data text (decoded to UTF-8) are written.
enum class TextEncoding { kAscii, kUtf8 };

// What a cell holds.
enum class CellKind {
  kBlank,     // nothing but blanks
  kNumber,    // a number
  kTooLarge,  // a number beyond the largest double
  kText,      // anything else, such as "欠席" or "－"
};

// Reads one cell of UTF-8 text: ASCII as it is, other text in its half-width form, which is then also
// the text the value shows with. A copy per thread: it keeps the last cell.
class CellReader {
 public:
  CellReader(std::string_view decimal_separator, TextEncoding encoding)
      : separator_(decimal_separator), encoding_(encoding) {}

  // Inline: every value of a file passes here.
  CellKind Read(std::string_view cell) {
    text_ = shown_ = cell;
    if (encoding_ != TextEncoding::kAscii && !IsAscii(cell))
      shown_ = half_width_ = HalfWidthNumberText(text_);
    if (IsBlank(shown_)) return CellKind::kBlank;
    value_ = ParseFloat(shown_, separator_);
    if (value_) return CellKind::kNumber;
    return IsTooLargeNumber(shown_, separator_) ? CellKind::kTooLarge : CellKind::kText;
  }

  // The number of the last cell read, when it is one.
  double Value() const { return *value_; }
  // The last cell as the file writes it.
  std::string_view Text() const { return text_; }
  // The last cell as its value shows: in half-width characters.
  std::string_view Shown() const { return shown_; }
  std::string_view Separator() const { return separator_; }

 private:
  // Whether the text is empty or only spaces and tabs; a value's first character answers at once.
  static bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
  }

  std::string_view separator_;
  TextEncoding encoding_;
  std::string half_width_;
  std::string_view text_;
  std::string_view shown_;
  std::optional<double> value_;
};

// Whether the line is a total or a summary of the rows above it, not data: its first cell that is
// not empty reads 合計, 計, 総計, 小計, 平均, 平均値, 最大, 最大値, 最小, 最小値 or 人数, blanks aside.
// `columns` cuts the line, so that "合計,480" is one.
bool IsTotalRow(std::string_view line, const CellSplitter& columns, CellReader& reader);

}  // namespace varnoka
