/*
 * Finds out what a text of data holds: its header, its total rows, and how many cells of each
 * column are numbers, mistyped or text. SurveyText first takes each line as one cell, then goes
 * over the text again cut into columns if the first line that is not a number holds separators.
 * Both passes share one CellReader, which describes the cell it read last, so its results must be
 * used before the next read.
 */
#include "core/data/data_survey.h"

#include <algorithm>
#include <cmath>

#include "core/data/load_messages.h"
#include "core/text/errors.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

constexpr std::size_t kPreviewValues = 3;

// A header is a short line: a longer one (a binary file's, thousands of characters) is never copied.
constexpr std::size_t kMaxHeaderBytes = 4096;

void Keep(std::vector<NotANumberLine>& first, std::size_t line_number, std::string_view text) {
  if (first.size() < kListedLines) first.push_back({line_number, std::string(QuotablePart(text))});
}

bool IsDigitCharacter(char c) { return c >= '0' && c <= '9'; }

// Digits, Latin letters, points, commas and blanks, in ASCII: what a mistyped number is written with
// past its sign.
bool IsNumberLikeAscii(char c) {
  // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61), so one range covers both cases; bytes of
  // multi-byte characters stay outside it.
  const char lower = static_cast<char>(c | 0x20);
  return IsDigitCharacter(c) || (lower >= 'a' && lower <= 'z') ||
         std::string_view(" .,").find(c) != std::string_view::npos;
}

// The length of the full-width Latin letter (Ａ-Ｚ, ａ-ｚ) that `text` starts with; 0 when none.
std::size_t FullWidthLetterLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '\xEF') return 0;
  const auto third = static_cast<unsigned char>(text[2]);
  const bool upper = text[1] == '\xBC' && third >= 0xA1 && third <= 0xBA;
  const bool lower = text[1] == '\xBD' && third >= 0x81 && third <= 0x9A;
  return upper || lower ? 3 : 0;
}

// Whether a cell's text (in half-width digits) that is not a number is a mistyped one: it starts with
// a digit (after a sign or a point), holds past it only digits, Latin letters (also full-width ones, as
// the IME types them), points, commas and blanks, and at least half of it is digits: "15O", "１５Ｏ",
// "152.3148.115O160.2", "152cm"; not a header such as "c10", "50m走(秒)", "1組" or "3-1" (3年1組).
bool HoldsNumber(std::string_view shown) {
  const std::size_t start = shown.find_first_not_of("+-.");
  if (start == std::string_view::npos || start > 2 || !IsDigitCharacter(shown[start])) return false;
  std::size_t digits = 0;
  // Signs skipped before the first digit count too: "-5cm" has 1 digit in 4 characters and fails,
  // "152cm" has 3 in 5 and passes (6 >= 5). A full-width letter is three bytes but one character.
  std::size_t characters = start;
  for (std::size_t i = start; i < shown.size(); ++characters) {
    const char c = shown[i];
    const std::size_t length = IsNumberLikeAscii(c) ? 1 : FullWidthLetterLength(shown.substr(i));
    if (length == 0) return false;
    digits += IsDigitCharacter(c) ? 1 : 0;
    i += length;
  }
  return 2 * digits >= characters;
}

TextSurvey Survey(std::string_view text, const CellSplitter& splitter, CellReader& reader,
                  LoadProgress* progress) {
  TextSurvey survey{splitter, false, false, FindHeader(text, splitter, reader), {}, 0, {}};
  const CellSplitter columns = CellSplitter::Columns(reader.Separator());
  LineCursor lines(survey.header.rest);
  ProgressMeter meter(progress, survey.header.rest.size());
  std::string_view line;
  while (lines.Next(line)) {
    meter.Ahead(lines.Rest().size());
    // The cursor counts from the start of the rest, so the header's line number is added; without
    // a header it is 0.
    const std::size_t line_number = survey.header.line_number + lines.LineNumber();
    // Tested before the cells are counted, so that a total is taken neither for a value nor for
    // text. Keep uses what this test left in the reader.
    if (IsTotalRow(line, columns, reader)) {
      ++survey.total_rows;
      Keep(survey.first_total_rows, line_number, reader.Text());
      continue;
    }
    const std::vector<std::string_view> cells = splitter.Cells(line);
    if (survey.columns.size() < cells.size()) survey.columns.resize(cells.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const CellKind kind = reader.Read(cells[c]);
      // Asked before Count raises not_numbers: only a column's first text cell is tested, and
      // after Count none would be.
      if (kind == CellKind::kText && survey.columns[c].not_numbers == 0)
        survey.first_text_cuts = survey.first_text_cuts || columns.Cuts(line);
      survey.columns[c].Count(kind, reader, line_number);
    }
  }
  return survey;
}

}  // namespace

Header FindHeader(std::string_view text, const CellSplitter& splitter, CellReader& reader) {
  LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.size() > kMaxHeaderBytes) break;
    Header header{{}, lines.LineNumber(), lines.Rest()};
    bool blank = true;
    for (const std::string_view cell : splitter.Cells(line)) {
      const CellKind kind = reader.Read(cell);
      // One such cell makes the line data, so the rest returned is the whole text, this line
      // included.
      if (kind == CellKind::kNumber || kind == CellKind::kTooLarge || HoldsNumber(reader.Shown()))
        return {{}, 0, text};
      blank = blank && kind == CellKind::kBlank;
      header.cells.emplace_back(reader.Text());
    }
    if (!blank) return header;
  }
  return {{}, 0, text};
}

void ColumnSurvey::Count(CellKind kind, const CellReader& reader, std::size_t line_number) {
  switch (kind) {
    case CellKind::kNumber: {
      ++numbers;
      if (first_values.size() < kPreviewValues) first_values.emplace_back(reader.Shown());
      const double value = reader.Value();
      // 4, 5, 6 keeps the run; 4, 6 or a 4.5 ends it for good. Text and blank cells leave
      // last_number alone, so 1, blank, 2 still rises by one.
      rising_by_one =
          rising_by_one && std::floor(value) == value && (!last_number || value == *last_number + 1);
      last_number = value;
      return;
    }
    case CellKind::kTooLarge:
      ++numbers;
      ++too_large;
      rising_by_one = false;
      Keep(first_too_large, line_number, reader.Text());
      return;
    case CellKind::kText:
      ++not_numbers;
      if (HoldsNumber(reader.Shown())) ++mistyped;
      Keep(first_not_numbers, line_number, reader.Text());
      return;
    case CellKind::kBlank:
      return;
  }
}

NotANumberLines ColumnSurvey::LinesAtFault() const {
  NotANumberLines found{first_not_numbers, not_numbers + too_large};
  found.first.insert(found.first.end(), first_too_large.begin(), first_too_large.end());
  // Each list holds the earliest lines of its kind, so the first ten after sorting are the
  // earliest of both. With 8 and 6 lines, 14 are sorted and 10 kept, while the count stays 14.
  std::sort(found.first.begin(), found.first.end(),
            [](const NotANumberLine& a, const NotANumberLine& b) { return a.number < b.number; });
  found.first.resize(std::min(found.first.size(), kListedLines));
  return found;
}

std::string TextSurvey::ColumnName(std::size_t column) const {
  const bool named = column < header.cells.size() && !HalfWidthNumberText(header.cells[column]).empty();
  return named ? header.cells[column] : std::to_string(column + 1) + "列目";
}

std::string TextSurvey::Unit(std::size_t column) const {
  return column < header.cells.size() ? HeaderUnit(header.cells[column]) : std::string();
}

TextSurvey SurveyText(std::string_view text, CellReader reader, LoadProgress* progress) {
  TextSurvey lines = Survey(text, CellSplitter::WholeLines(), reader, progress);
  if (!lines.first_text_cuts) return lines;
  // The header is looked for again, because cutting can change the answer: "名前,150" read whole is
  // a header, but cut it has the number 150 and becomes data.
  TextSurvey cells = Survey(text, CellSplitter::Columns(reader.Separator()), reader, progress);
  cells.cut = true;
  return cells;
}

std::string HeaderUnit(std::string_view header) {
  constexpr std::pair<std::string_view, std::string_view> kParentheses[] = {{"(", ")"}, {"（", "）"}};
  header = WithoutBlanksAround(header);
  for (const auto& [open, close] : kParentheses) {
    if (!header.ends_with(close)) continue;
    const std::size_t begin = header.rfind(open);
    if (begin == std::string_view::npos) return {};
    // Sizes are in bytes: in "記録（秒）" begin is 6 and inside is 9, which leaves 15 - 3 - 9 = 3
    // bytes, "秒".
    const std::size_t inside = begin + open.size();
    return std::string(WithoutBlanksAround(header.substr(inside, header.size() - close.size() - inside)));
  }
  return {};
}

}  // namespace varnoka
