#include "print/frequency_table_drawing.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace varnoka {
namespace {

constexpr int kTitlePoints = 14;
constexpr int kCellPoints = 12;
constexpr int kSmallestCellPoints = 6;
constexpr int kCellPadding = 3;

// The cells' columns at one font size: the width of a half-width unit (half of "度") and of each column,
// its widest text as the canvas measures it plus a unit of spacing.
struct CellColumns {
  int unit = 0;
  std::vector<int> widths;

  int Total() const { return std::accumulate(widths.begin(), widths.end(), 0); }
};

CellColumns MeasureColumns(Canvas& canvas, const CellTable& table) {
  CellColumns columns{.unit = canvas.TextWidth("度") / 2, .widths = std::vector<int>(table.ColCount(), 0)};
  for (int col = 0; col < table.ColCount(); ++col) {
    for (int row = 0; row < table.RowCount(); ++row)
      columns.widths[col] = std::max(columns.widths[col], canvas.TextWidth(table.Cell(col, row)));
    columns.widths[col] += columns.unit;
  }
  return columns;
}

// Column 0 is centred; the others end half a unit before their right rule.
int CellOffset(int col, int column_width, int text_width, int unit) {
  if (col == 0) return (column_width - text_width) / 2;
  return column_width - text_width - unit / 2;
}

void DrawRow(Canvas& canvas, const CellTable& table, int row, int x, int top, const CellColumns& columns) {
  int cell_left = x;
  for (int col = 0; col < table.ColCount(); ++col) {
    const std::string& text = table.Cell(col, row);
    const int offset = CellOffset(col, columns.widths[col], canvas.TextWidth(text), columns.unit);
    canvas.TextOut(cell_left + offset, top + kCellPadding, text);
    cell_left += columns.widths[col];
  }
}

// Sets the cells' font size: the largest from kCellPoints down at which the columns fit `max_width`,
// and measures the columns at that size.
CellColumns FitCellFont(Canvas& canvas, const CellTable& table, int max_width) {
  for (int points = kCellPoints;; --points) {
    canvas.font.size = points;
    CellColumns columns = MeasureColumns(canvas, table);
    if (columns.Total() <= max_width || points == kSmallestCellPoints) return columns;
  }
}

}  // namespace

TableExtent DrawFrequencyTable(Canvas& canvas, int x, int y, const CellTable& table, int max_width) {
  canvas.font.size = kTitlePoints;
  canvas.TextOut(x, y, "度数分布表");
  const int title_height = canvas.TextHeight("度数分布表");
  const int title_right = x + canvas.TextWidth("度数分布表");

  const CellColumns columns = FitCellFont(canvas, table, max_width);
  const int line_height = canvas.TextHeight("度数") + 2 * kCellPadding;
  const int right = x + columns.Total();
  const int table_top = y + title_height + 4;
  const int bottom = table_top + table.RowCount() * line_height;

  int rule_x = x;
  for (int col = 0; col <= table.ColCount(); ++col) {
    canvas.MoveTo(rule_x, table_top);
    canvas.LineTo(rule_x, bottom);
    if (col < table.ColCount()) rule_x += columns.widths[col];
  }
  int row_top = table_top;
  for (int row = 0; row < table.RowCount(); ++row, row_top += line_height) {
    canvas.MoveTo(x, row_top);
    canvas.LineTo(right, row_top);
    DrawRow(canvas, table, row, x, row_top, columns);
  }
  canvas.MoveTo(x, row_top);
  canvas.LineTo(right, row_top);
  return {right, bottom, title_right};
}

}  // namespace varnoka
