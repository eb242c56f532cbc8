#include <QFile>

#include "app/main_window.h"
#include "data/data_grid.h"
#include "graph/graph_panel.h"
#include "platform/dialog_service.h"
#include "platform/number_text.h"
#include "stats/table_grids.h"

namespace varnoka {
namespace {

// A new lesson starts with no table and no graph: the table grid goes back to its first five rows of
// two empty columns, the panel is cleared and the representative values are hidden until asked for.
void ClearTableAndGraph(MainWindow& form) {
  form.graph_shown_ = false;
  form.table_shown_ = false;
  form.copy_counter_ = 1;
  form.table_grid_->SetColCount(5);
  form.table_grid_->resize(form.table_grid_->width(), 130);
  for (int row = 1; row <= 5; ++row)
    for (int col = 0; col <= 1; ++col) form.table_grid_->SetCell(col, row, {});
  ResetTableGrid(*form.table_grid_);
  ClearPanel(*form.graph_panel_);
  form.graph_panel_->ShowDrawing();
  form.SummaryGrid()->hide();
}

}  // namespace

// All or nothing: the window changes only once the chosen file has been read whole, so that Cancel
// or a file that does not load leaves the lesson, its table and its graph as they were.
void MainWindow::LoadDataFile() {
  const auto chosen = Dialogs().ChooseFileToOpen(this, QStringLiteral("dat|*.dat|すべてのファイル|*.*"));
  if (chosen) LoadDataFileAt(*chosen);
}

void MainWindow::LoadDataFileAt(const QString& path) {
  std::optional<LoadedData> read = ReadDataFile(QFile::encodeName(path).toStdString(), AskForColumn(this));
  if (!read) return;  // the choice of column was cancelled
  auto data = std::make_shared<const LoadedData>(std::move(*read));

  ClearTableAndGraph(*this);
  SetText(file_name_edit_, path);
  lesson_ = Lesson(data);
  ShowInDataGrid(*data_grid_, std::move(data));
  SetText(data_count_edit_, std::to_string(lesson_.Count()));
  WriteRepresentativeValues();
  SetText(class_min_edit_, FormatGeneral(lesson_.Sorted().front()));
}

}  // namespace varnoka
