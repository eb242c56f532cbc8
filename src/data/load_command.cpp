#include <QFile>
#include <algorithm>
#include <limits>

#include "app/main_window.h"
#include "data/data_file.h"
#include "platform/dialog_service.h"
#include "platform/number_text.h"

namespace varnoka {
namespace {

constexpr int kDataColumns = 5;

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
  Canvas& panel = form.graph_panel_->GetCanvas();
  panel.brush.SetColor(clWhite);
  panel.Rectangle(0, 0, form.graph_panel_->width(), form.graph_panel_->height());
  form.graph_panel_->ShowDrawing();
}

void PrepareDataGrid(TextGrid& grid, int count) {
  grid.SetRowCount(std::max(count / kDataColumns + (count % kDataColumns != 0 ? 1 : 0), 1));
  grid.ClearCells(kDataColumns);
}

// The second pass: each data line's own text into the grid, five per row. A line that is not a
// number stops the load with the lines before it in the grid.
std::vector<double> ReadIntoGrid(const std::string& path, TextGrid& grid) {
  TextGrid::UpdateBlock update(&grid);
  int count = 0;
  return ReadDataValues(path, std::numeric_limits<std::int32_t>::max(), [&grid, &count](std::string&& text) {
    grid.SetCell(count % kDataColumns, count / kDataColumns, std::move(text));
    ++count;
  });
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
  PrepareDataGrid(*data_grid_, CountDataLines(path));
  data_values_ = ReadIntoGrid(path, *data_grid_);
  SetText(data_count_edit_, std::to_string(data_values_.size()));
  WriteRepresentativeValues();
  SetText(class_min_edit_, FormatGeneral(*std::min_element(data_values_.begin(), data_values_.end())));
}

}  // namespace varnoka
