#include <QFile>
#include <QFileInfo>

#include "app/main_window.h"
#include "data/data_grid.h"
#include "graph/graph_panel.h"
#include "platform/command.h"
#include "platform/dialog_service.h"
#include "platform/error_text.h"
#include "platform/number_text.h"
#include "stats/table_grids.h"

namespace varnoka {
namespace {

const QString kDataFileFilter = QStringLiteral("dat|*.dat|すべてのファイル|*.*");

// The values of the file at `path`, read whole; nothing when the choice of column was cancelled.
std::shared_ptr<const LoadedData> ReadWholeFile(MainWindow& form, const QString& path) {
  std::optional<DataFileContents> read =
      ReadDataFile(QFile::encodeName(path).toStdString(), AskForColumn(&form));
  if (!read) return nullptr;
  return std::make_shared<const LoadedData>(std::move(read->data));
}

// A new lesson starts with no table and no graph: the table grid goes back to its first five rows of
// two empty columns, the panel is cleared and the representative values are hidden until asked for.
void ClearTableAndGraph(MainWindow& form) {
  form.graph_shown_ = false;
  form.table_shown_ = false;
  form.graph_note_label_->clear();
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
  const auto chosen = Dialogs().ChooseFileToOpen(this, kDataFileFilter);
  if (chosen) LoadDataFileAt(*chosen);
}

void MainWindow::LoadDataFileAt(const QString& path) {
  std::shared_ptr<const LoadedData> data = ReadWholeFile(*this, path);
  if (!data) return;

  ClearTableAndGraph(*this);
  SetText(file_name_edit_, path);
  lesson_ = Lesson(data);
  ShowInDataGrid(*data_grid_, std::move(data));
  SetText(data_count_edit_, std::to_string(lesson_.Count()));
  WriteRepresentativeValues();
  SetText(class_min_edit_, FormatGeneral(lesson_.Sorted().front()));
}

// A comparison needs a first set to compare with; like the first load it changes nothing until the
// file is read whole. A table shown is built again with the compared set's columns.
void MainWindow::LoadComparisonFile() {
  if (lesson_.Empty()) {
    ShowOkBox(this, MessageKind::Information, QString::fromUtf8(kProgramName),
              QStringLiteral("まず比較のもとになるデータを読み込んでください"));
    return;
  }
  const auto chosen = Dialogs().ChooseFileToOpen(this, kDataFileFilter);
  if (chosen) LoadComparisonFileAt(*chosen);
}

void MainWindow::LoadComparisonFileAt(const QString& path) {
  std::shared_ptr<const LoadedData> data = ReadWholeFile(*this, path);
  if (!data) return;
  comparison_ = Lesson(std::move(data));
  comparison_path_ = path;
  ShowComparison();
}

void MainWindow::StopComparison() {
  comparison_ = Lesson();
  comparison_path_.clear();
  ShowComparison();
}

// The label under the count names the compared file and its count; the table and the graph shown follow.
void MainWindow::ShowComparison() {
  const bool comparing = !comparison_.Empty();
  stop_comparison_action_->setEnabled(comparing);
  comparison_label_->setText(comparing ? QStringLiteral("比較: %1（%2 個）")
                                             .arg(QFileInfo(comparison_path_).fileName())
                                             .arg(comparison_.Count())
                                       : QString());
  comparison_label_->adjustSize();
  if (graph_shown_)
    DrawGraph();
  else if (table_shown_)
    BuildFrequencyTable();
}

}  // namespace varnoka
