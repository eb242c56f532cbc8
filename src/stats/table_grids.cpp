#include "stats/table_grids.h"

#include <QPainter>
#include <QScrollBar>

#include "platform/draw_text.h"

namespace varnoka {
namespace {

// Column widths at least as in the two-column table (class, frequency), wider where a text needs it;
// the grid's frame and lines take the rest of its width.
constexpr int kClassColumnWidth = 82;
constexpr int kFrequencyColumnWidth = 62;
constexpr int kOtherColumnWidth = 40;
constexpr int kFrameWidth = 6;
constexpr int kCellPadding = 10;
constexpr int kTextTopMargin = 2;
constexpr int kValueColumnWidth = 64;

int MinimumWidth(int col) {
  return col == 0 ? kClassColumnWidth : col == 1 ? kFrequencyColumnWidth : kOtherColumnWidth;
}

int TextWidth(const TextGrid& grid, const std::string& text) {
  return grid.fontMetrics().horizontalAdvance(QString::fromStdString(text)) + kCellPadding;
}

// Each column as wide as its widest text; the grid as wide as its columns.
void FitColumns(TextGrid& grid, const std::vector<std::vector<std::string>>& rows) {
  int total = kFrameWidth;
  for (int col = 0; col < grid.ColCount(); ++col) {
    int width = MinimumWidth(col);
    for (const std::vector<std::string>& row : rows) width = std::max(width, TextWidth(grid, row[col]));
    grid.SetColWidth(col, width);
    total += width;
  }
  grid.resize(total, grid.height());
}

// The values grid's columns as wide as their texts, the grid as tall as its rows down to the bottom of the
// window; only more rows than that scroll.
void FitValuesGrid(TextGrid& grid, const std::vector<std::vector<std::string>>& rows) {
  int width = kFrameWidth;
  for (int col = 0; col < grid.ColCount(); ++col) {
    int col_width = kValueColumnWidth;
    for (const std::vector<std::string>& row : rows)
      col_width = std::max(col_width, TextWidth(grid, row[col]));
    grid.SetColWidth(col, col_width);
    width += col_width;
  }
  const int rows_height = static_cast<int>(rows.size()) * grid.rowHeight(0) + kFrameWidth;
  const int room = grid.parentWidget() ? grid.parentWidget()->height() - grid.y() - kFrameWidth : rows_height;
  const int scroll_bar = rows_height > room ? grid.verticalScrollBar()->sizeHint().width() : 0;
  grid.resize(width + scroll_bar, std::min(rows_height, room));
}

}  // namespace

void ResetTableGrid(TextGrid& grid) {
  grid.SetColCount(2);
  grid.SetColWidth(0, kClassColumnWidth);
  grid.SetColWidth(1, kFrequencyColumnWidth);
  grid.resize(kFrameWidth + kClassColumnWidth + kFrequencyColumnWidth, grid.height());
}

void ShowFrequencyTable(TextGrid& grid, const FrequencyTable& table) {
  const std::int32_t classes = table.ClassCount();
  grid.SetRowCount(classes + 2);
  grid.SetColCount(static_cast<int>(table.rows.front().size()));
  grid.resize(grid.width(), TableHeight(classes));
  FitColumns(grid, table.rows);
  TextGrid::UpdateBlock update(&grid);
  for (std::size_t row = 0; row < table.rows.size(); ++row)
    for (std::size_t col = 0; col < table.rows[row].size(); ++col)
      grid.SetCell(static_cast<int>(col), static_cast<int>(row), table.rows[row][col]);
}

void DrawTableCell(const TextGrid& grid, const TextGrid::CellPaint& cell) {
  cell.painter.fillRect(cell.rect, cell.painter.brush());
  const QRect text_rect = cell.rect.adjusted(0, kTextTopMargin, 0, 0);
  const Qt::Alignment horizontal = cell.row == 0 || cell.col == 0 ? Qt::AlignHCenter : Qt::AlignRight;
  DrawTextInRect(cell.painter, text_rect, QString::fromStdString(grid.Cell(cell.col, cell.row)), horizontal);
}

void ShowRepresentativeValues(TextGrid& grid, const std::vector<LabelledValue>& rows) {
  std::vector<std::vector<std::string>> cells{{"", ""}};
  for (const LabelledValue& row : rows) cells.push_back({row.label, row.text});
  ShowValuesSideBySide(grid, cells);
}

void ShowValuesSideBySide(TextGrid& grid, const std::vector<std::vector<std::string>>& rows) {
  grid.SetRowCount(static_cast<int>(rows.size()));
  grid.SetColCount(static_cast<int>(rows.front().size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCell(col, row, rows[row][col]);
  FitValuesGrid(grid, rows);
}

}  // namespace varnoka
