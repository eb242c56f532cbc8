#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/data_cells.h"
#include "core/data/data_file.h"

namespace varnoka {

// How many of the cells of a kind a survey keeps, for a message to list.
inline constexpr std::size_t kListedLines = 10;

// The first line that is not blank, when it is short (4 KiB at most) and none of its cells holds a
// number: a header such as "身長(cm)", "名前,身長", "50m走(秒)" or "3-1", but not "15O" or "152cm". A cell
// holds a number when it is one or reads as a mistyped one: it starts with a digit (after a sign or a
// point), holds past it only digits, Latin letters (half- or full-width), points, commas and blanks,
// and is at least half digits. `rest` is the text after it, or the whole text when there is no header.
struct Header {
  std::vector<std::string> cells;  // in UTF-8
  std::size_t line_number = 0;
  std::string_view rest;
};

Header FindHeader(std::string_view text, const CellSplitter& splitter, CellReader& reader);

// What the cells of one column hold, past the header, without its blank cells and total rows.
struct ColumnSurvey {
  std::size_t numbers = 0;  // those too large included
  std::size_t not_numbers = 0;
  std::size_t mistyped = 0;  // of the cells that are not numbers, those mostly of digits ("15O")
  std::vector<NotANumberLine> first_not_numbers;  // at most kListedLines
  std::size_t too_large = 0;
  std::vector<NotANumberLine> first_too_large;  // at most kListedLines
  std::vector<std::string> first_values;        // the first three numbers' texts
  std::optional<double> last_number;
  bool rising_by_one = true;

  // Mostly numbers: its other cells are missing values.
  bool IsData() const { return numbers > not_numbers; }
  bool RunningNumbers() const { return numbers >= 2 && rising_by_one; }
  // Whether the column was meant to hold numbers: it has a number or a mistyped one.
  bool HoldsNumbers() const { return numbers > 0 || mistyped > 0; }
  void Count(CellKind kind, const CellReader& reader, std::size_t line_number);
  // The lines that keep the column from loading, in the file's order: those that are not numbers and
  // those of numbers too large.
  NotANumberLines LinesAtFault() const;
};

struct TextSurvey {
  CellSplitter splitter;
  bool cut = false;  // into columns
  // Whether the first line that is not a number (read whole) holds separators: then the text is cut.
  bool first_text_cuts = false;
  Header header;
  std::vector<ColumnSurvey> columns;
  std::size_t total_rows = 0;
  std::vector<NotANumberLine> first_total_rows;  // at most kListedLines, with their labels

  // The header's text of the column, or its position ("3列目").
  std::string ColumnName(std::size_t column) const;
  // The unit in parentheses at the end of the column's header text; empty when none.
  std::string Unit(std::size_t column) const;
};

// The text surveyed line by line, or, when a line that is not a number holds separators, cut into
// columns: a pasted row or a spreadsheet's CSV. Each pass advances `progress` (LoadCancelled once it
// is cancelled).
TextSurvey SurveyText(std::string_view text, CellReader reader, LoadProgress* progress = nullptr);

// The unit in ASCII or full-width parentheses at the end of a header text: "cm" of "身長(cm)", "秒"
// of "記録（秒）"; empty when none.
std::string HeaderUnit(std::string_view header);

}  // namespace varnoka
