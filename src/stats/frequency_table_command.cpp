#include "app/main_window.h"
#include "app/windows.h"
#include "graph/options_window.h"
#include "platform/command.h"
#include "platform/draw_text.h"
#include "platform/number_text.h"
#include "stats/frequency_table.h"

namespace varnoka {
namespace {

constexpr int kTableWidth = 150;
constexpr int kTableWidthWithRelative = 215;
constexpr int kTextTopMargin = 2;

// What the table build reads from the main window and the options dialog, in this order: the
// first-class bound, the width, the count; the maximum is the loaded lesson's.
TableRequest ReadRequest(const MainWindow& form) {
  TableRequest request;
  request.first_bound = TextToFloat(TextOf(form.class_min_edit_));
  request.width = TextToFloat(TextOf(form.class_width_edit_));
  request.data_count = TextToInt(TextOf(form.data_count_edit_));
  request.maximum = form.lesson_.Sorted().back();
  const OptionsDialog& options = form.AllWindows().Options();
  request.x_unit = options.XUnitText();
  request.y_unit = options.YUnitText();
  request.relative = form.relative_check_->isChecked();
  return request;
}

void Warn(MainWindow* form, const std::string& text) {
  ShowOkBox(form, MessageKind::Warning, QStringLiteral("警告"), QString::fromStdString(text));
}

// The grid sized to the table, its cells written; the total row's "100.0" goes into column 2 even
// without the relative column, so that it shows as soon as the column is added.
void ShowTable(TextGrid& grid, const FrequencyTable& table, bool relative) {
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

}  // namespace

// The frequency distribution table from the first-class bound and the class width, counting the
// values loaded (the first N of them, N from the count box), not the file as it is now. With no class (a
// above the maximum) it shows the header and the total row only.
bool MainWindow::BuildFrequencyTable() {
  table_grid_->SetColCount(2);
  table_grid_->resize(kTableWidth, table_grid_->height());
  if (class_min_edit_->text().isEmpty() || lesson_.Empty()) {
    Warn(this, kNoDataWarning);
    return false;
  }
  const TableRequest request = ReadRequest(*this);
  std::vector<double> first_values;
  const std::span<const double> sorted = lesson_.SortedFirst(request.data_count, first_values);
  try {
    table_ = MakeFrequencyTable(request, sorted);
  } catch (const TableWarning& refusal) {
    Warn(this, refusal.what());
    return false;
  }
  ShowTable(*table_grid_, table_, request.relative);
  if (table_.range_warning) Warn(this, *table_.range_warning);
  return true;
}

// Covers the grid's own drawing with the cell's brush, then draws the text 2 pixels down: centred
// in the header row and the class column, right-aligned elsewhere.
void MainWindow::DrawTableCell(const TextGrid::CellPaint& cell) {
  cell.painter.fillRect(cell.rect, cell.painter.brush());
  const QRect text_rect = cell.rect.adjusted(0, kTextTopMargin, 0, 0);
  const Qt::Alignment horizontal = cell.row == 0 || cell.col == 0 ? Qt::AlignHCenter : Qt::AlignRight;
  DrawTextInRect(cell.painter, text_rect, QString::fromStdString(table_grid_->Cell(cell.col, cell.row)),
                 horizontal);
}

// A picture of the table as it shows on screen, put on the clipboard through the hidden picture.
void MainWindow::CopyTableToClipboard() {
  table_clipboard_picture_->hide();
  table_clipboard_picture_->resize(table_grid_->size());
  QImage bitmap = MakeBitmap(table_grid_->width(), table_grid_->height());
  QPainter(&bitmap).drawPixmap(0, 0, table_grid_->grab(QRect(QPoint(0, 0), table_grid_->size())));
  table_clipboard_picture_->SetBitmap(std::move(bitmap));
  CopyToClipboard(table_clipboard_picture_->Bitmap());
}

}  // namespace varnoka
