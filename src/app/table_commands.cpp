#include <QScrollBar>

#include "app/main_window.h"
#include "app/windows.h"
#include "graph/options_window.h"
#include "platform/command.h"
#include "platform/number_text.h"
#include "stats/table_grids.h"

namespace varnoka {
namespace {

// What the table build reads from the main window and the options dialog, in this order: the
// first-class bound, the width, the count; the maximum is the loaded lesson's.
TableRequest ReadRequest(const MainWindow& form) {
  const ClassInputs classes = ReadClassInputs(TypedClassesOf(form));
  TableRequest request;
  request.first_bound = classes.first_bound;
  request.width = classes.width;
  request.data_count = classes.data_count;
  request.maximum = form.lesson_.Sorted().back();
  const OptionsDialog& options = form.AllWindows().Options();
  request.x_unit = options.XUnitText();
  request.y_unit = options.YUnitText();
  request.columns = form.TableColumnsChosen();
  return request;
}

void Warn(MainWindow* form, const std::string& text) {
  ShowOkBox(form, MessageKind::Warning, QStringLiteral("警告"), QString::fromStdString(text));
}

// The table stands at its place left of the graph panel; a table too wide for the room there moves
// left over the empty space under the data grid's right edge, and one wider still scrolls.
void PlaceTableGrid(MainWindow& form) {
  constexpr int kTableLeft = 400;
  constexpr int kTableLeftmost = 320;
  constexpr int kGapBeforePanel = 8;
  TextGrid& grid = *form.table_grid_;
  const int right = form.graph_panel_->x() - kGapBeforePanel;
  const int x = std::clamp(right - grid.width(), kTableLeftmost, kTableLeft);
  grid.move(x, grid.y());
  if (grid.width() <= right - x) return;
  grid.resize(right - x, grid.height() + grid.horizontalScrollBar()->sizeHint().height());
}

}  // namespace

TypedClasses TypedClassesOf(const MainWindow& form) {
  return {TextOf(form.class_min_edit_), TextOf(form.class_width_edit_), TextOf(form.data_count_edit_)};
}

void MainWindow::RevealRepresentativeValues() { summary_grid_->show(); }

// The lesson's values, and after them those read from the table while one is shown.
void MainWindow::WriteRepresentativeValues() {
  std::vector<LabelledValue> rows = lesson_.RepresentativeValueRows();
  if (table_shown_) rows.insert(rows.end(), table_.grouped_values.begin(), table_.grouped_values.end());
  ShowRepresentativeValues(*summary_grid_, rows);
}

// The frequency distribution table from the first-class bound and the class width, counting the
// values loaded (the first N of them, N from the count box), not the file as it is now. The values
// grid gains the mean and modes read from the table; a build that fails takes them away.
bool MainWindow::BuildFrequencyTable() {
  if (table_shown_) {
    table_shown_ = false;
    WriteRepresentativeValues();
  }
  ResetTableGrid(*table_grid_);
  PlaceTableGrid(*this);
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
  ShowFrequencyTable(*table_grid_, table_);
  PlaceTableGrid(*this);
  table_shown_ = true;
  WriteRepresentativeValues();
  if (table_.range_warning) Warn(this, *table_.range_warning);
  return true;
}

TableColumns MainWindow::TableColumnsChosen() const {
  TableColumns columns = windows_.ColumnsChosen();
  columns.relative = relative_check_->isChecked();
  return columns;
}

void MainWindow::ApplyOptions() {
  if (graph_shown_)
    DrawGraph();
  else if (table_shown_)
    BuildFrequencyTable();
}

void MainWindow::DrawTableCell(const TextGrid::CellPaint& cell) {
  varnoka::DrawTableCell(*table_grid_, cell);
}

void MainWindow::CopyTableToClipboard() { CopyGridToClipboard(*table_grid_, *table_clipboard_picture_); }

}  // namespace varnoka
