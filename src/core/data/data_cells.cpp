/*
 * Cuts lines of a data text into cells and tells rows of totals from rows of data. The cells are
 * views into the caller's text, so that text must outlive them. A row is judged by its first
 * filled cell, which the reader classifies before it is compared with the known labels.
 */
#include "core/data/data_cells.h"

#include <algorithm>
#include <array>

#include "core/text/number_text.h"
#include "core/files/text_file.h"

namespace varnoka {
namespace {

// The text without ASCII and full-width blanks: "合　計" is "合計".
std::string WithoutBlanks(std::string_view text) {
  constexpr std::string_view kFullWidthSpace = "\u3000";
  std::string kept;
  while (!text.empty()) {
    // The full-width space is several bytes in UTF-8, so it is matched whole before single bytes
    // are looked at.
    if (text.starts_with(kFullWidthSpace)) {
      text.remove_prefix(kFullWidthSpace.size());
      continue;
    }
    if (text.front() != ' ' && text.front() != '\t') kept += text.front();
    text.remove_prefix(1);
  }
  return kept;
}

bool IsTotalLabel(std::string_view text) {
  constexpr std::array<std::string_view, 11> kLabels = {"合計", "計",     "総計", "小計",   "平均", "平均値",
                                                        "最大", "最大値", "最小", "最小値", "人数"};
  const std::string label = WithoutBlanks(text);
  // The whole label must match: "合計点" is not one.
  return std::find(kLabels.begin(), kLabels.end(), label) != kLabels.end();
}

}  // namespace

std::size_t NextLineStart(std::string_view text, std::size_t at) {
  const std::size_t end = text.find_first_of("\r\n", at);
  if (end == std::string_view::npos) return end;
  // CR LF is one line end. After a line end that closes the text, the result is the text's size,
  // not npos.
  return text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
}

std::string_view CellSplitter::FirstFilledCell(std::string_view line) const {
  for (;;) {
    const std::size_t end = line.find_first_of(separators_);
    const std::string_view cell = Unquoted(line.substr(0, end));
    // A cell holding only blanks or an empty pair of quotes is passed over too.
    if (!cell.empty() || end == std::string_view::npos) return cell;
    line.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> CellSplitter::Cells(std::string_view line) const {
  // An uncut line keeps its blanks and quotes.
  if (separators_.empty()) return {line};
  std::vector<std::string_view> cells;
  for (;;) {
    const std::size_t end = line.find_first_of(separators_);
    cells.push_back(Unquoted(line.substr(0, end)));
    // A separator at the end still opens a last, empty cell: "1,2," gives three.
    if (end == std::string_view::npos) return cells;
    line.remove_prefix(end + 1);
  }
}

std::size_t EstimateLines(std::string_view text) {
  // The lines of the first 64 KiB, scaled to the whole text, and an eighth more: a sample that
  // falls short only lets the values grow once more.
  constexpr std::size_t kSample = 64 * 1024;
  const std::string_view sample = text.substr(0, kSample);
  const auto sample_lines = static_cast<std::size_t>(std::count(sample.begin(), sample.end(), '\n')) + 1;
  // At least 1 byte per line, as a sample of nothing but line ends would otherwise divide by 0. A
  // text of 1000 bytes with 99 LFs counts 100 lines of 10 bytes, so 101, and 113 with the eighth.
  const std::size_t lines = text.size() / std::max<std::size_t>(sample.size() / sample_lines, 1) + 1;
  return lines + lines / 8;
}

std::string_view CellSplitter::Unquoted(std::string_view cell) {
  const std::size_t begin = cell.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  // Blanks go before the quotes are looked for; those inside the quotes stay.
  cell = cell.substr(begin, cell.find_last_not_of(" \t") + 1 - begin);
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
  return cell;
}

bool IsTotalRow(std::string_view line, const CellSplitter& columns, CellReader& reader) {
  const std::string_view first = columns.FirstFilledCell(line);
  // Every label starts with a character beyond ASCII; a number's line is told at its first byte.
  if (first.empty() || static_cast<unsigned char>(first.front()) < 0x80) return false;
  // Read must come before Text, and it replaces the reader's last cell. A number in full-width
  // digits also gets past the first-byte test, but is no text.
  return reader.Read(first) == CellKind::kText && IsTotalLabel(reader.Text());
}

}  // namespace varnoka
