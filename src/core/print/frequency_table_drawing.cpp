#include "core/print/frequency_table_drawing.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/print/worksheet_page.h"

namespace varnoka {
namespace {

constexpr int kTitlePoints = 14;
constexpr int kCellPoints = 12;
constexpr int kSmallestCellPoints = 6;
constexpr int kCellPadding = 3;
constexpr int kTitleGap = 4;

// The cells' columns at one font size: the width of a half-width unit (half of "度") and of each column,
// its widest text as the canvas measures it plus a unit of spacing.
struct CellColumns {
  int unit = 0;
  std::vector<int> widths;

  int Total() const { return std::accumulate(widths.begin(), widths.end(), 0); }
};

// The header row's lines, column by column, at the canvas's font size.
using HeaderRow = std::vector<std::vector<std::string>>;

// The widest text of a column below its header.
int WidestBody(Canvas& canvas, const CellTable& table, int col) {
  int widest = 0;
  for (int row = 1; row < table.RowCount(); ++row)
    widest = std::max(widest, canvas.TextWidth(table.Cell(col, row)));
  return widest;
}

HeaderRow HeaderRowLines(Canvas& canvas, const CellTable& table, HeaderLines form) {
  HeaderRow header(table.ColumnCount());
  if (table.RowCount() == 0) return header;
  for (int col = 0; col < table.ColumnCount(); ++col) {
    const std::string& text = table.Cell(col, 0);
    if (form == HeaderLines::kOne) {
      header[col] = {text};
      continue;
    }
    auto [first, second] = TwoLineHeader(text);
    header[col] = {first};
    if (second.empty()) continue;
    if (form == HeaderLines::kTwo) {
      header[col].push_back(second);
      continue;
    }
    const int width =
        std::max({canvas.TextWidth(first), WidestBody(canvas, table, col), canvas.TextWidth("度数度数")});
    for (std::string& line : WrappedLines(canvas, second, width)) header[col].push_back(std::move(line));
  }
  return header;
}

// The most lines a header has: the header row's height in lines.
int HeaderLineCount(const HeaderRow& header) {
  std::size_t lines = 1;
  for (const std::vector<std::string>& cell : header) lines = std::max(lines, cell.size());
  return static_cast<int>(lines);
}

// The lines of a cell: the header's as set, one for the others.
std::vector<std::string> CellLines(const CellTable& table, int col, int row, const HeaderRow& header) {
  if (row == 0) return header[col];
  return {table.Cell(col, row)};
}

CellColumns MeasureColumns(Canvas& canvas, const CellTable& table, const HeaderRow& header) {
  CellColumns columns{.unit = canvas.TextWidth("度") / 2, .widths = std::vector<int>(table.ColumnCount(), 0)};
  for (int col = 0; col < table.ColumnCount(); ++col) {
    for (int row = 0; row < table.RowCount(); ++row)
      for (const std::string& line : CellLines(table, col, row, header))
        columns.widths[col] = std::max(columns.widths[col], canvas.TextWidth(line));
    columns.widths[col] += columns.unit;
  }
  return columns;
}

// Column 0 is centred; the others end half a unit before their right rule.
int CellOffset(int col, int column_width, int text_width, int unit) {
  if (col == 0) return (column_width - text_width) / 2;
  return column_width - text_width - unit / 2;
}

void DrawRow(Canvas& canvas, const CellTable& table, int row, int x, int top, const CellColumns& columns,
             const HeaderRow& header) {
  const int text_height = canvas.TextHeight("度数");
  int cell_left = x;
  for (int col = 0; col < table.ColumnCount(); ++col) {
    int line_top = top + kCellPadding;
    for (const std::string& text : CellLines(table, col, row, header)) {
      const int offset = CellOffset(col, columns.widths[col], canvas.TextWidth(text), columns.unit);
      canvas.DrawText(cell_left + offset, line_top, text);
      line_top += text_height;
    }
    cell_left += columns.widths[col];
  }
}

// Sets the cells' font size: the largest from kCellPoints down at which the columns fit `max_width`,
// and measures the columns at that size.
CellColumns FitCellFont(Canvas& canvas, const CellTable& table, int max_width) {
  for (int points = kCellPoints;; --points) {
    canvas.font.size = points;
    CellColumns columns = MeasureColumns(canvas, table, HeaderRowLines(canvas, table, HeaderLines::kOne));
    if (columns.Total() <= max_width || points == kSmallestCellPoints) return columns;
  }
}

// The title, then the ruled cells at the canvas's font size, measured as `columns`.
TableExtent DrawTitledTable(Canvas& canvas, int x, int y, const std::string& title, const CellTable& table,
                            const CellColumns& columns, const HeaderRow& header) {
  const int cell_points = canvas.font.size;
  canvas.font.size = kTitlePoints;
  canvas.DrawText(x, y, title);
  const int title_height = canvas.TextHeight(title);
  const int title_right = x + canvas.TextWidth(title);
  canvas.font.size = cell_points;

  const int line_height = canvas.TextHeight("度数") + 2 * kCellPadding;
  const int header_height = line_height + (HeaderLineCount(header) - 1) * canvas.TextHeight("度数");
  const int right = x + columns.Total();
  const int table_top = y + title_height + kTitleGap;
  const int bottom = table_top + header_height + (table.RowCount() - 1) * line_height;

  int rule_x = x;
  for (int col = 0; col <= table.ColumnCount(); ++col) {
    canvas.DrawLine(rule_x, table_top, rule_x, std::max(bottom, table_top));
    if (col < table.ColumnCount()) rule_x += columns.widths[col];
  }
  int row_top = table_top;
  for (int row = 0; row < table.RowCount(); ++row) {
    canvas.DrawLine(x, row_top, right, row_top);
    DrawRow(canvas, table, row, x, row_top, columns, header);
    row_top += row == 0 ? header_height : line_height;
  }
  canvas.DrawLine(x, row_top, right, row_top);
  return {right, row_top, title_right};
}

// The room the table takes at the canvas's font size: its columns' width, and the height from the
// title's top to the closing rule.
RuledTableLayout Measure(Canvas& canvas, const std::string& title, const CellTable& table, HeaderLines form) {
  RuledTableLayout layout{.points = canvas.font.size, .headers = form};
  const HeaderRow header = HeaderRowLines(canvas, table, form);
  layout.width = MeasureColumns(canvas, table, header).Total();
  const int text_height = canvas.TextHeight("度数");
  const int rows_height = table.RowCount() * (text_height + 2 * kCellPadding);
  canvas.font.size = kTitlePoints;
  const int title_height = canvas.TextHeight(title);
  canvas.font.size = layout.points;
  layout.height = title_height + kTitleGap + rows_height + (HeaderLineCount(header) - 1) * text_height;
  return layout;
}

}  // namespace

TableExtent DrawFrequencyTable(Canvas& canvas, int x, int y, const CellTable& table, int max_width) {
  const CellColumns columns = FitCellFont(canvas, table, max_width);
  return DrawTitledTable(canvas, x, y, "度数分布表", table, columns,
                         HeaderRowLines(canvas, table, HeaderLines::kOne));
}

std::pair<std::string, std::string> TwoLineHeader(const std::string& text) {
  const std::size_t bracket = text.rfind('(');
  if (bracket == std::string::npos || bracket == 0) return {text, {}};
  return {text.substr(0, bracket), text.substr(bracket)};
}

RuledTableLayout FitRuledTable(Canvas& canvas, const std::string& title, const CellTable& table,
                               int max_width, int max_height, int smallest_points) {
  RuledTableLayout layout;
  const auto fits = [&](int points, HeaderLines form) {
    canvas.font.size = points;
    layout = Measure(canvas, title, table, form);
    layout.fits = layout.width <= max_width && layout.height <= max_height;
    return layout.fits;
  };
  for (int points = kCellPoints; points >= smallest_points; --points)
    if (fits(points, HeaderLines::kOne) || fits(points, HeaderLines::kTwo)) return layout;
  for (int points = kCellPoints; points >= smallest_points; --points)
    if (fits(points, HeaderLines::kNarrow)) return layout;
  // Too long for the room: the smallest size, with the first headers that fit the width.
  for (const HeaderLines form : {HeaderLines::kOne, HeaderLines::kTwo, HeaderLines::kNarrow}) {
    fits(smallest_points, form);
    if (layout.width <= max_width) break;
  }
  layout.fits = false;
  return layout;
}

TableExtent DrawRuledTable(Canvas& canvas, int x, int y, const std::string& title, const CellTable& table,
                           const RuledTableLayout& layout) {
  canvas.font.size = layout.points;
  const HeaderRow header = HeaderRowLines(canvas, table, layout.headers);
  return DrawTitledTable(canvas, x, y, title, table, MeasureColumns(canvas, table, header), header);
}

}  // namespace varnoka
