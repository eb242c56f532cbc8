#include <QFile>

#include "app/main_window.h"
#include "data/data_grid.h"
#include "graph/graph_panel.h"
#include "platform/dialog_service.h"
#include "platform/number_text.h"

namespace varnoka {
namespace {

// Runs at the end of every load, also when it fails or is cancelled: the table grid goes back to
// two columns and the representative values are hidden until asked for.
class LoadEnd {
 public:
  explicit LoadEnd(MainWindow& form) : form_(form) {}
  ~LoadEnd() {
    form_.summary_grid_->hide();
    form_.table_grid_->SetColCount(2);
    form_.table_grid_->resize(145, form_.table_grid_->height());
  }
  LoadEnd(const LoadEnd&) = delete;
  LoadEnd& operator=(const LoadEnd&) = delete;

 private:
  MainWindow& form_;
};

void ResetTableAndPanel(MainWindow& form) {
  form.table_grid_->SetColCount(5);
  form.table_grid_->resize(form.table_grid_->width(), 130);
  for (int row = 1; row <= 5; ++row)
    for (int col = 0; col <= 1; ++col) form.table_grid_->SetCell(col, row, {});
  ClearPanel(*form.graph_panel_);
  form.graph_panel_->ShowDrawing();
}

}  // namespace

void MainWindow::LoadDataFile() {
  graph_shown_ = false;
  copy_counter_ = 1;
  LoadEnd load_end(*this);
  ResetTableAndPanel(*this);
  const auto chosen = Dialogs().ChooseFileToOpen(this, QStringLiteral("dat|*.dat|すべてのファイル|*.*"));
  if (!chosen) return;

  SetText(file_name_edit_, *chosen);
  const std::string path = QFile::encodeName(*chosen).toStdString();
  const auto data = ReadIntoDataGrid(path, AskForColumn(this), *data_grid_);
  if (!data) return;  // the choice of column was cancelled
  lesson_ = Lesson(data);
  SetText(data_count_edit_, std::to_string(lesson_.Count()));
  WriteRepresentativeValues();
  SetText(class_min_edit_, FormatGeneral(lesson_.Sorted().front()));
}

}  // namespace varnoka
