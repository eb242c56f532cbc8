/*
 * Fills the text grids with the frequency table or the representative values, and paints a table
 * cell. Both kinds of grid share FitColumns, which takes the minimum widths as a function, and the
 * single list of values is shown through the same path as the side-by-side one.
 */
#include "desktop/app/table_grids.h"

#include <QPainter>

#include "desktop/widgets/draw_text.h"

namespace varnoka {
namespace {

// Column widths at least as in the two-column table (class, frequency), wider where a text needs it.
constexpr int kClassColumnWidth = 82;
constexpr int kFrequencyColumnWidth = 62;
constexpr int kOtherColumnWidth = 40;
constexpr int kCellPadding = 10;
constexpr int kTextTopMargin = 2;
constexpr int kValueColumnWidth = 64;

int TableColumnMinimum(int col) {
  return col == 0 ? kClassColumnWidth : col == 1 ? kFrequencyColumnWidth : kOtherColumnWidth;
}

int ValuesColumnMinimum(int) { return kValueColumnWidth; }

// Each column as wide as its widest text and at least its minimum, as designed (the grid shows them at its
// zoom).
void FitColumns(TextGrid& grid, const std::vector<std::vector<std::string>>& rows, int (*minimum)(int col)) {
  // Follows the grid's own column count, so that has to be set first, and each row needs at least
  // that many cells.
  for (int col = 0; col < grid.ColumnCount(); ++col) {
    int width = minimum(col);
    // With a minimum of 62, a text 45 wide needs 45 + 10 = 55 and the column stays at 62; one 60
    // wide makes it 70.
    for (const std::vector<std::string>& row : rows)
      width = std::max(width, grid.DesignedTextWidth(QString::fromStdString(row[col])) + kCellPadding);
    grid.SetColumnWidth(col, width);
  }
}

}  // namespace

void ShowNoTable(TextGrid& grid) {
  constexpr int kEmptyRows = 5;
  // Runs before the column count drops to 2, while ColumnCount still gives the width of what was
  // shown before.
  grid.ClearCells(grid.ColumnCount());
  grid.SetRowCount(kEmptyRows);
  grid.SetColumnCount(2);
  grid.SetColumnWidth(0, kClassColumnWidth);
  grid.SetColumnWidth(1, kFrequencyColumnWidth);
}

// The first row sets the column count, so the table must hold at least one row.
void ShowFrequencyTable(TextGrid& grid, const FrequencyTable& table) {
  grid.SetRowCount(static_cast<int>(table.rows.size()));
  grid.SetColumnCount(static_cast<int>(table.rows.front().size()));
  FitColumns(grid, table.rows, TableColumnMinimum);
  // Held until the function returns, so it spans the SetCell calls below.
  TextGrid::UpdateBlock update(&grid);
  for (std::size_t row = 0; row < table.rows.size(); ++row)
    for (std::size_t col = 0; col < table.rows[row].size(); ++col)
      grid.SetCell(static_cast<int>(col), static_cast<int>(row), table.rows[row][col]);
}

void DrawTableCell(const TextGrid& grid, const TextGrid::CellPaint& cell) {
  cell.painter.fillRect(cell.rect, cell.painter.brush());
  // Only the text's rectangle moves down, by the margin at the grid's zoom; the fill above covers
  // the full cell.
  const QRect text_rect = cell.rect.adjusted(0, grid.Zoomed(kTextTopMargin), 0, 0);
  const Qt::Alignment horizontal = cell.row == 0 || cell.col == 0 ? Qt::AlignHCenter : Qt::AlignRight;
  DrawTextInRect(cell.painter, text_rect, QString::fromStdString(grid.Cell(cell.col, cell.row)), horizontal);
}

// Puts an empty pair in front of the list, so an empty list still gives two columns and one blank
// row.
void ShowRepresentativeValues(TextGrid& grid, const std::vector<LabelledValue>& rows) {
  std::vector<std::vector<std::string>> cells{{"", ""}};
  for (const LabelledValue& row : rows) cells.push_back({row.label, row.text});
  ShowValuesSideBySide(grid, cells);
}

// Needs at least one row, and at least as many cells in each row as in the first.
void ShowValuesSideBySide(TextGrid& grid, const std::vector<std::vector<std::string>>& rows) {
  grid.SetRowCount(static_cast<int>(rows.size()));
  grid.SetColumnCount(static_cast<int>(rows.front().size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int col = 0; col < grid.ColumnCount(); ++col) grid.SetCell(col, row, rows[row][col]);
  FitColumns(grid, rows, ValuesColumnMinimum);
}

}  // namespace varnoka
