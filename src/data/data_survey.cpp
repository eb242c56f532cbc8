/*
 * Finds out what a data text holds: its header, its total rows and, per column, the numbers and
 * the cells that are not. SurveyText runs Survey on whole lines and, if need be, again on cut
 * cells; Survey passes each cell through the reader to ColumnSurvey::Count. The reader is shared
 * by reference and describes the cell read last, so its results must be used before the next Read.
 * An unreadable cell ends the survey with InputError.
 */
#include "data/data_survey.h"

#include <cmath>

#include "data/load_messages.h"
#include "platform/errors.h"
#include "platform/number_text.h"

namespace varnoka {
namespace {

constexpr std::size_t kPreviewValues = 3;

CellKind ReadReadable(CellReader& reader, std::string_view cell, std::size_t line_number) {
  const CellKind kind = reader.Read(cell);
  if (kind == CellKind::kUnreadable) throw InputError(UnreadableMessage(line_number));
  return kind;
}

void Keep(std::vector<NotANumberLine>& first, std::size_t line_number, std::string_view text) {
  if (first.size() < kListedLines) first.push_back({line_number, std::string(text)});
}

TextSurvey Survey(std::string_view text, const CellSplitter& splitter, CellReader& reader,
                  LoadProgress* progress) {
  TextSurvey survey{splitter, false, FindHeader(text, splitter, reader), {}, 0, {}};
  const CellSplitter columns = CellSplitter::Columns(reader.Separator());
  LineCursor lines(survey.header.rest);
  ProgressMeter meter(progress, survey.header.rest.size());
  std::string_view line;
  while (lines.Next(line)) {
    meter.Ahead(lines.Rest().size());
    const std::size_t line_number = survey.header.line_number + lines.LineNumber();
    // Total rows are set aside before cutting, so their sums never count as column values.
    if (IsTotalRow(line, columns, reader)) {
      ++survey.total_rows;
      Keep(survey.first_total_rows, line_number, reader.Text());
      continue;
    }
    const std::vector<std::string_view> cells = splitter.Cells(line);
    // Grows to the widest line so far; a shorter line adds nothing to the columns it lacks.
    if (survey.columns.size() < cells.size()) survey.columns.resize(cells.size());
    for (std::size_t c = 0; c < cells.size(); ++c)
      survey.columns[c].Count(ReadReadable(reader, cells[c], line_number), reader, line_number);
  }
  return survey;
}

}  // namespace

Header FindHeader(std::string_view text, const CellSplitter& splitter, CellReader& reader) {
  LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    Header header{{}, lines.LineNumber(), lines.Rest()};
    bool blank = true;
    for (const std::string_view cell : splitter.Cells(line)) {
      const CellKind kind = ReadReadable(reader, cell, lines.LineNumber());
      if (kind == CellKind::kNumber || kind == CellKind::kTooLarge) return {{}, 0, text};
      blank = blank && kind == CellKind::kBlank;
      // Blank cells are kept too, so that a cell's index stays its column number.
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
      // Once false it stays false: 1, 2, 4 fails at 4. Blank and text cells between numbers do not
      // break the run.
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
      Keep(first_not_numbers, line_number, reader.Text());
      return;
    case CellKind::kBlank:
    case CellKind::kUnreadable:
      return;
  }
}

std::string TextSurvey::ColumnName(std::size_t column) const {
  // Without a usable header text, column 1 is named "2列目".
  const bool named = column < header.cells.size() && !HalfWidthNumberText(header.cells[column]).empty();
  return named ? header.cells[column] : std::to_string(column + 1) + "列目";
}

std::string TextSurvey::Unit(std::size_t column) const {
  return column < header.cells.size() ? HeaderUnit(header.cells[column]) : std::string();
}

TextSurvey SurveyText(std::string_view text, CellReader reader, LoadProgress* progress) {
  TextSurvey lines = Survey(text, CellSplitter::WholeLines(), reader, progress);
  const CellSplitter columns = CellSplitter::Columns(reader.Separator());
  // The first line kept as not a number decides: "田中,160" holds a comma, so all is surveyed again
  // in columns.
  const bool cut = !lines.columns.empty() && lines.columns.front().not_numbers > 0 &&
                   columns.Cuts(lines.columns.front().first_not_numbers.front().text);
  if (!cut) return lines;
  TextSurvey cells = Survey(text, columns, reader, progress);
  cells.cut = true;
  return cells;
}

std::string HeaderUnit(std::string_view header) {
  constexpr std::pair<std::string_view, std::string_view> kParentheses[] = {{"(", ")"}, {"（", "）"}};
  header = WithoutBlanksAround(header);
  for (const auto& [open, close] : kParentheses) {
    if (!header.ends_with(close)) continue;
    // The last opening parenthesis of the same width counts: "身長(cm)" gives "cm", "(cm）" gives
    // nothing.
    const std::size_t begin = header.rfind(open);
    if (begin == std::string_view::npos) return {};
    const std::size_t inside = begin + open.size();
    return std::string(WithoutBlanksAround(header.substr(inside, header.size() - close.size() - inside)));
  }
  return {};
}

}  // namespace varnoka
