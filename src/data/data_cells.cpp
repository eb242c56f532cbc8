/*
 * Cuts delimited text into lines and cells and sorts a cell into blank, number, too large, text or
 * unreadable. Lines and cells are handed out as views into the caller's text, which must outlive
 * them. Cells are cut from the raw bytes, and decoding waits until CellReader reads one, so cells
 * nobody reads cost no conversion. IsTotalRow joins the two halves to recognise summary rows by
 * their first filled cell.
 */
#include "data/data_cells.h"

#include <algorithm>
#include <array>

#include "platform/number_text.h"
#include "platform/text_file.h"

namespace varnoka {
namespace {

// A cell of a spreadsheet's CSV without the blanks and the quotes around it.
std::string_view Unquoted(std::string_view cell) {
  const std::size_t begin = cell.find_first_not_of(" \t");
  // An all-blank cell must leave here, as substr from npos would throw.
  if (begin == std::string_view::npos) return {};
  cell = cell.substr(begin, cell.find_last_not_of(" \t") + 1 - begin);
  // The size test keeps a lone quote from serving as both the opening and the closing one. Blanks
  // inside the quotes stay.
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
  return cell;
}

// Whether the text is empty or only spaces and tabs; a value's first character answers at once.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The text without ASCII and full-width blanks: "合　計" is "合計".
std::string WithoutBlanks(std::string_view text) {
  constexpr std::string_view kFullWidthSpace = "\u3000";
  std::string kept;
  while (!text.empty()) {
    if (text.starts_with(kFullWidthSpace)) {
      text.remove_prefix(kFullWidthSpace.size());
      continue;
    }
    // Going byte by byte is enough: the first byte of the full-width space is a UTF-8 lead byte,
    // so it cannot match inside another character.
    if (text.front() != ' ' && text.front() != '\t') kept += text.front();
    text.remove_prefix(1);
  }
  return kept;
}

bool IsTotalLabel(std::string_view text) {
  constexpr std::array<std::string_view, 11> kLabels = {"合計", "計",     "総計", "小計",   "平均", "平均値",
                                                        "最大", "最大値", "最小", "最小値", "人数"};
  // The whole label has to match, so "合計点" is not a total.
  const std::string label = WithoutBlanks(text);
  return std::find(kLabels.begin(), kLabels.end(), label) != kLabels.end();
}

}  // namespace

bool LineCursor::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  std::size_t length = 0;
  while (length < rest_.size() && rest_[length] != '\n' && rest_[length] != '\r') ++length;
  line = rest_.substr(0, length);
  const bool cr_lf = length + 1 < rest_.size() && rest_[length] == '\r' && rest_[length + 1] == '\n';
  // A last line without a line end has nothing after it to skip; the min keeps the prefix within
  // the text.
  rest_.remove_prefix(std::min(length + (cr_lf ? 2 : 1), rest_.size()));
  ++line_number_;
  return true;
}

std::size_t NextLineStart(std::string_view text, std::size_t at) {
  const std::size_t end = text.find_first_of("\r\n", at);
  if (end == std::string_view::npos) return end;
  // compare stops at the end of the text, so a CR in last place counts as a single line end.
  // "a\r\nb" from 0 gives 3.
  return text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
}

std::size_t CountLines(std::string_view text) {
  // Files end their lines with LF or CR LF, or with a lone CR only.
  std::size_t ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  if (ends == 0) ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
  // What follows the last line end counts as a line even when empty: "a\nb\n" gives 3, where
  // LineCursor yields 2.
  return ends + 1;
}

std::string_view CellSplitter::Cell(std::string_view line, std::size_t column) const {
  // Without separators the line is one cell and keeps its blanks and quotes, as in Cells.
  if (separators_.empty()) return column == 0 ? line : std::string_view();
  for (; column > 0; --column) {
    const std::size_t end = line.find_first_of(separators_);
    if (end == std::string_view::npos) return {};
    line.remove_prefix(end + 1);
  }
  return Unquoted(line.substr(0, line.find_first_of(separators_)));
}

std::string_view CellSplitter::FirstFilledCell(std::string_view line) const {
  for (;;) {
    const std::size_t end = line.find_first_of(separators_);
    const std::string_view cell = Unquoted(line.substr(0, end));
    // An empty quoted cell is passed over too: with commas, `"",合計,5` gives 合計. A line with
    // nothing filled ends in an empty view.
    if (!cell.empty() || end == std::string_view::npos) return cell;
    line.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> CellSplitter::Cells(std::string_view line) const {
  if (separators_.empty()) return {line};
  std::vector<std::string_view> cells;
  for (;;) {
    const std::size_t end = line.find_first_of(separators_);
    cells.push_back(Unquoted(line.substr(0, end)));
    if (end == std::string_view::npos) return cells;
    line.remove_prefix(end + 1);
  }
}

CellKind CellReader::Read(std::string_view cell) {
  text_ = shown_ = cell;
  // Pure ASCII cells need neither decoding nor half-width conversion, so they are read as they
  // stand.
  if (encoding_ != TextEncoding::kAscii && !IsAscii(cell)) {
    if (encoding_ == TextEncoding::kShiftJis) {
      std::optional<std::string> decoded = ShiftJisToUtf8(cell);
      if (!decoded) return CellKind::kUnreadable;
      text_ = decoded_ = std::move(*decoded);
    }
    // Has to follow the decoding, since the conversion looks for full-width characters in UTF-8.
    shown_ = half_width_ = HalfWidthNumberText(text_);
  }
  if (IsBlank(shown_)) return CellKind::kBlank;
  value_ = ParseFloat(shown_, separator_);
  if (value_) return CellKind::kNumber;
  // ParseFloat gives nothing both for words and for numbers such as "1e400"; this second test
  // tells them apart.
  return IsTooLargeNumber(shown_, separator_) ? CellKind::kTooLarge : CellKind::kText;
}

// Reads through the caller's reader, so what that held of an earlier cell is replaced. A
// full-width number passes the first-byte test but reads as a number, hence is no total.
bool IsTotalRow(std::string_view line, const CellSplitter& columns, CellReader& reader) {
  const std::string_view first = columns.FirstFilledCell(line);
  // Every label starts with a character beyond ASCII; a number's line is told at its first byte.
  if (first.empty() || static_cast<unsigned char>(first.front()) < 0x80) return false;
  return reader.Read(first) == CellKind::kText && IsTotalLabel(reader.Text());
}

}  // namespace varnoka
