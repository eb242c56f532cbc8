#include "stats/table_grids.h"

#include <QPainter>

#include "platform/draw_text.h"

namespace varnoka {
namespace {

constexpr int kTableWidth = 150;
constexpr int kTableWidthWithRelative = 215;
constexpr int kTextTopMargin = 2;

}  // namespace

void ResetTableGrid(TextGrid& grid) {
  grid.SetColCount(2);
  grid.resize(kTableWidth, grid.height());
}

void ShowFrequencyTable(TextGrid& grid, const FrequencyTable& table, bool relative) {
  const std::int32_t classes = table.ClassCount();
  grid.SetRowCount(classes + 2);
  grid.resize(grid.width(), TableHeight(classes));
  if (relative) {
    grid.SetColCount(3);
    grid.resize(kTableWidthWithRelative, grid.height());
  }
  TextGrid::UpdateBlock update(&grid);
  for (std::size_t row = 0; row < table.rows.size(); ++row)
    for (std::size_t col = 0; col < table.rows[row].size(); ++col)
      grid.SetCell(static_cast<int>(col), static_cast<int>(row), table.rows[row][col]);
  grid.SetCell(2, classes + 1, kTotalPercent);
}

void DrawTableCell(const TextGrid& grid, const TextGrid::CellPaint& cell) {
  cell.painter.fillRect(cell.rect, cell.painter.brush());
  const QRect text_rect = cell.rect.adjusted(0, kTextTopMargin, 0, 0);
  const Qt::Alignment horizontal = cell.row == 0 || cell.col == 0 ? Qt::AlignHCenter : Qt::AlignRight;
  DrawTextInRect(cell.painter, text_rect, QString::fromStdString(grid.Cell(cell.col, cell.row)), horizontal);
}

void CopyGridToClipboard(TextGrid& grid, Picture& picture) {
  picture.hide();
  picture.resize(grid.size());
  QImage bitmap = MakeBitmap(grid.width(), grid.height());
  QPainter(&bitmap).drawPixmap(0, 0, grid.grab(QRect(QPoint(0, 0), grid.size())));
  picture.SetBitmap(std::move(bitmap));
  CopyToClipboard(picture.Bitmap());
}

void ShowRepresentativeValues(TextGrid& grid, const std::vector<LabelledValue>& rows) {
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    grid.SetCell(0, row, rows[row - 1].label);
    grid.SetCell(1, row, rows[row - 1].text);
  }
}

}  // namespace varnoka
