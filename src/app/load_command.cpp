#include <QFile>
#include <QFileInfo>

#include "app/main_window.h"
#include "app/windows.h"
#include "data/data_grid.h"
#include "graph/graph_panel.h"
#include "graph/options_window.h"
#include "platform/command.h"
#include "platform/dialog_service.h"
#include "platform/error_text.h"
#include "platform/number_text.h"
#include "stats/class_proposal.h"
#include "stats/table_grids.h"

namespace varnoka {
namespace {

const QString kDataFileFilter = QStringLiteral("データ|*.dat;*.csv;*.txt|すべてのファイル|*");

// What the file at `path` holds, read whole; nothing when the choice of column was cancelled.
std::optional<DataFileContents> ReadWholeFile(MainWindow& form, const QString& path) {
  return ReadDataFile(QFile::encodeName(path).toStdString(), AskForColumn(&form));
}

// After a load, what it left out of the file (cells that are not numbers, total rows), in one box.
void ShowLoadWarnings(MainWindow& form, const std::vector<std::string>& warnings, const QString& set_name) {
  if (warnings.empty()) return;
  QStringList lines;
  for (const std::string& warning : warnings)
    lines << (set_name.isEmpty() ? QString() : set_name + ": ") + QString::fromStdString(warning);
  ShowOkBox(&form, MessageKind::Warning, QStringLiteral("警告"), lines.join('\n'));
}

// A new lesson starts with no table and no graph: the table grid goes back to its first five rows of
// two empty columns, the panel is cleared and the representative values are hidden until asked for.
void ClearTableAndGraph(MainWindow& form) {
  form.TakeGraphAway();
  form.table_shown_ = false;
  form.copy_counter_ = 1;
  form.table_grid_->SetColCount(5);
  form.table_grid_->resize(form.table_grid_->width(), 130);
  for (int row = 1; row <= 5; ++row)
    for (int col = 0; col <= 1; ++col) form.table_grid_->SetCell(col, row, {});
  ResetTableGrid(*form.table_grid_);
  form.SummaryGrid()->hide();
}

// The file's name as the file name box shows it, with the column read from a file of several:
// "shintai.csv［身長］". The full path shows in the box's tip.
void ShowFileName(MainWindow& form) {
  const QString name = QFileInfo(form.data_path_).fileName();
  SetText(form.file_name_edit_, form.column_name_.empty()
                                    ? name.toStdString()
                                    : name.toStdString() + "［" + form.column_name_ + "］");
  form.file_name_edit_->setToolTip(form.data_path_);
  form.file_name_edit_->setCursorPosition(0);
}

// The classes proposed for the new data and the unit its column's header gives, in place of the last
// file's: what the pupil types afterwards stays until the next load.
void ProposeFor(MainWindow& form, const std::string& unit) {
  const ProposedClasses proposed = ProposeClasses(form.lesson_.Sorted());
  SetText(form.class_min_edit_, proposed.first_bound);
  SetText(form.class_width_edit_, proposed.width);
  form.AllWindows().Options().x_unit_edit_->setText(QString::fromStdString(unit));
}

QString SetNameOf(const QString& path) { return QFileInfo(path).completeBaseName(); }

}  // namespace

// All or nothing: the window changes only once the chosen file has been read whole, so that Cancel
// or a file that does not load leaves the lesson, its table and its graph as they were.
void MainWindow::LoadDataFile() {
  const auto chosen = Dialogs().ChooseFileToOpen(this, kDataFileFilter);
  if (chosen) LoadDataFileAt(*chosen);
}

void MainWindow::LoadDataFileAt(const QString& path) {
  std::optional<DataFileContents> contents = ReadWholeFile(*this, path);
  if (!contents) return;

  ClearTableAndGraph(*this);
  data_path_ = path;
  column_name_ = contents->column_name;
  ShowFileName(*this);
  auto data = std::make_shared<const LoadedData>(std::move(contents->data));
  lesson_ = Lesson(data);
  ShowInDataGrid(*data_grid_, std::move(data));
  SetText(data_count_edit_, std::to_string(lesson_.Count()));
  set_name_edit_->setText(SetNameOf(path));
  WriteRepresentativeValues();
  ProposeFor(*this, contents->unit);
  ShowLoadWarnings(*this, contents->warnings, {});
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
  std::optional<DataFileContents> contents = ReadWholeFile(*this, path);
  if (!contents) return;
  comparison_ = Lesson(std::make_shared<const LoadedData>(std::move(contents->data)));
  comparison_path_ = path;
  compared_name_edit_->setText(SetNameOf(path));
  ShowComparison();
  ShowLoadWarnings(*this, contents->warnings, compared_name_edit_->text());
}

void MainWindow::StopComparison() {
  comparison_ = Lesson();
  comparison_path_.clear();
  ShowComparison();
}

void MainWindow::RenameSets() {
  if (!comparison_.Empty()) ShowComparison();
}

// The row under the count names both sets and counts the compared one; the values, the table and the
// graph shown follow.
void MainWindow::ShowComparison() {
  const bool comparing = !comparison_.Empty();
  stop_comparison_action_->setEnabled(comparing);
  for (QWidget* part : ComparisonRow()) part->setVisible(comparing);
  compared_count_label_->setText(comparing ? QStringLiteral("%1 個").arg(comparison_.Count()) : QString());
  compared_count_label_->adjustSize();
  WriteRepresentativeValues();
  if (table_shown_) BuildFrequencyTable();
}

}  // namespace varnoka
