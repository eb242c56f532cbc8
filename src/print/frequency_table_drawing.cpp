#include "print/frequency_table_drawing.h"

#include <numeric>
#include <vector>

#include "platform/text_file.h"

namespace varnoka {
namespace {

constexpr int kTitlePoints = 14;
constexpr int kCellPoints = 12;
constexpr int kSmallestCellPoints = 6;
constexpr int kCellPadding = 3;

// Width of each column in half-width units: its longest text plus one unit of spacing.
std::vector<int> ColumnWidths(const CellTable& table) {
  std::vector<int> widths(table.ColCount(), 0);
  for (int col = 0; col < table.ColCount(); ++col) {
    for (int row = 0; row < table.RowCount(); ++row)
      widths[col] = std::max(widths[col], HalfWidthLength(table.Cell(col, row)));
    widths[col] += 1;
  }
  return widths;
}

int CellOffset(int col, int column_width, int length, int unit) {
  if (col == 0) return (column_width - length) * unit / 2;
  return static_cast<int>((column_width - length - 0.5) * unit);
}

void DrawRow(Canvas& canvas, const CellTable& table, int row, int x, int top, const std::vector<int>& widths,
             int unit) {
  int cell_left = x;
  for (int col = 0; col < table.ColCount(); ++col) {
    const std::string& text = table.Cell(col, row);
    canvas.TextOut(cell_left + CellOffset(col, widths[col], HalfWidthLength(text), unit), top + kCellPadding,
                   text);
    cell_left += widths[col] * unit;
  }
}

// Sets the cells' font size: the largest from kCellPoints down at which the columns fit `max_width`;
// returns the width of a half-width unit at that size.
int FitCellFont(Canvas& canvas, const std::vector<int>& widths, int max_width) {
  const int units = std::accumulate(widths.begin(), widths.end(), 0);
  for (int points = kCellPoints;; --points) {
    canvas.font.size = points;
    const int unit = canvas.TextWidth("度") / 2;
    if (units * unit <= max_width || points == kSmallestCellPoints) return unit;
  }
}

}  // namespace

int HalfWidthLength(std::string_view text) { return static_cast<int>(Utf8ToShiftJis(text).size()); }

TableExtent DrawFrequencyTable(Canvas& canvas, int x, int y, const CellTable& table, int max_width) {
  canvas.font.size = kTitlePoints;
  canvas.TextOut(x, y, "度数分布表");
  const int title_height = canvas.TextHeight("度数分布表");

  const std::vector<int> widths = ColumnWidths(table);
  const int unit = FitCellFont(canvas, widths, max_width);
  const int line_height = canvas.TextHeight("度数") + 2 * kCellPadding;
  const int right = x + std::accumulate(widths.begin(), widths.end(), 0) * unit;
  const int table_top = y + title_height + 4;
  const int bottom = table_top + table.RowCount() * line_height;

  int rule_x = x;
  for (int col = 0; col <= table.ColCount(); ++col) {
    canvas.MoveTo(rule_x, table_top);
    canvas.LineTo(rule_x, bottom);
    if (col < table.ColCount()) rule_x += widths[col] * unit;
  }
  int row_top = table_top;
  for (int row = 0; row < table.RowCount(); ++row, row_top += line_height) {
    canvas.MoveTo(x, row_top);
    canvas.LineTo(right, row_top);
    DrawRow(canvas, table, row, x, row_top, widths, unit);
  }
  canvas.MoveTo(x, row_top);
  canvas.LineTo(right, row_top);
  return {right, bottom};
}

}  // namespace varnoka
