#include <QFile>
#include <QFileInfo>

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/data/data_entry_window.h"
#include "desktop/data/data_grid.h"
#include "desktop/graph/graph_panel.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/dialog_service.h"
#include "core/text/error_text.h"
#include "core/text/number_text.h"
#include "core/stats/class_proposal.h"
#include "desktop/app/table_grids.h"

namespace varnoka {
namespace {

// The chooser, called on the reading thread, asks on the window's thread, where its dialog lives.
ColumnChooser OnWindowThread(QWidget& window, ColumnChooser choose) {
  return [&window, choose = std::move(choose)](const std::vector<ColumnPreview>& columns) {
    std::optional<std::size_t> chosen;
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        &window,
        [&] {
          try {
            chosen = choose(columns);
          } catch (...) {
            failure = std::current_exception();
          }
        },
        Qt::BlockingQueuedConnection);
    if (failure) std::rethrow_exception(failure);
    return chosen;
  };
}

// The file read off the window's thread, which goes on painting; a long read shows its progress and
// 「中止」, which raises LoadCancelled.
std::optional<DataFileContents> ReadWithProgress(QWidget& window, const QString& path) {
  constexpr int kStages = 2;  // the bytes, then the values
  LoadProgress progress(kStages);
  const std::string file = QFile::encodeName(path).toStdString();
  const ColumnChooser choose = OnWindowThread(window, AskForColumn(&window));
  std::optional<DataFileContents> contents;
  Dialogs().RunWithProgress(
      &window, QStringLiteral("「%1」を読み込んでいます…").arg(QFileInfo(path).fileName()), progress,
      [&] { contents = ReadDataFile(file, choose, kMaxDataValues, &progress); });
  return contents;
}

// What the file at `path` holds, read whole; nothing when the choice of column or the load was cancelled
// or the load stopped at a line the pupil can mend. That error's box offers to open the file in the
// data-entry window at the line, whose 「保存」 then hands the mended file to `load_again`; every other
// error goes on to the standard error box.
std::optional<DataFileContents> ReadWholeFile(Windows& windows, const QString& path,
                                              const DataEntryWindow::SavedFileHandler& load_again) {
  MainWindow& window = windows.Main();
  try {
    return ReadWithProgress(window, path);
  } catch (const LoadCancelled&) {
    return std::nullopt;
  } catch (const BadLineError& error) {
    const Message box{MessageKind::Error,
                      QString::fromUtf8(kProgramName),
                      QString::fromStdString(StandardErrorText(error.what())),
                      {QStringLiteral("データの作成で直す"), QStringLiteral("OK")},
                      1};
    if (Dialogs().ShowMessage(&window, box) == 0 &&
        windows.DataEntry().OpenFileAtLine(path, error.Line(), load_again))
      ShowWindow(&windows.DataEntry());
    return std::nullopt;
  }
}

// After a load, what it left out of the file (cells that are not numbers, total rows), in one box.
void ShowLoadWarnings(QWidget& window, const std::vector<std::string>& warnings, const QString& set_name) {
  if (warnings.empty()) return;
  QStringList lines;
  for (const std::string& warning : warnings)
    lines << (set_name.isEmpty() ? QString() : set_name + ": ") + QString::fromStdString(warning);
  ShowOkBox(&window, MessageKind::Warning, QStringLiteral("警告"), lines.join('\n'));
}

}  // namespace

// All or nothing: the window changes only once the chosen file has been read whole, so that Cancel
// or a file that does not load leaves the lesson, its table and its graph as they were.
void MainWindow::LoadDataFile() {
  const auto chosen = Dialogs().ChooseFileToOpen(this, DataFileFilter());
  if (chosen) LoadDataFileAt(*chosen);
}

// A new lesson starts with no table and no graph: the table grid goes back to its first five rows of
// two empty columns, the panel is cleared and the representative values are hidden until asked for.
void MainWindow::ClearTableAndGraph() {
  copy_counter_ = 1;
  table_grid_->SetColCount(5);
  table_grid_->resize(table_grid_->width(), zoomed_->Scaled(130));
  for (int row = 1; row <= 5; ++row)
    for (int col = 0; col <= 1; ++col) table_grid_->SetCell(col, row, {});
  ResetTableGrid(*table_grid_);
  SummaryGrid()->hide();
}

// The file's name as the file name box shows it, with the column read from a file of several:
// "shintai.csv［身長］". The full path shows in the box's tip.
void MainWindow::ShowFileName(const DataSet& set) {
  const std::string name = FileNameOf(set.source);
  SetText(file_name_edit_, set.column_name.empty() ? name : name + "［" + set.column_name + "］");
  file_name_edit_->setToolTip(QString::fromStdString(set.source));
  file_name_edit_->setCursorPosition(0);
}

// The classes proposed for the new data and the unit its column's header gives, in place of the last
// file's: what the pupil types afterwards stays until the next load.
void MainWindow::ShowProposal(const LoadAnswer& answer) {
  SetText(class_min_edit_, answer.proposed.first_bound);
  SetText(class_width_edit_, answer.proposed.width);
  windows_.Options().x_unit_edit_->setText(QString::fromStdString(answer.unit));
}

void MainWindow::LoadDataFileAt(const QString& path) {
  std::optional<DataFileContents> contents =
      ReadWholeFile(windows_, path, [this](const QString& mended) { LoadDataFileAt(mended); });
  if (!contents) return;

  const LoadAnswer answer = session_.Load(std::move(*contents), QFile::encodeName(path).toStdString());
  ClearTableAndGraph();
  ShowSessionGraph();
  const DataSet& set = session_.First();
  ShowFileName(set);
  ShowInDataGrid(*data_grid_, set.values.Data());
  SetText(data_count_edit_, std::to_string(set.values.Count()));
  SetText(set_name_edit_, set.name);
  WriteRepresentativeValues();
  ShowProposal(answer);
  ShowLoadWarnings(*this, answer.warnings, {});
}

// A comparison needs a first set to compare with; like the first load it changes nothing until the
// file is read whole. A table shown is built again with the compared set's columns.
void MainWindow::LoadComparisonFile() {
  if (!session_.HasData()) {
    ShowOkBox(this, MessageKind::Information, QString::fromUtf8(kProgramName),
              QString::fromUtf8(kNoFirstSetMessage));
    return;
  }
  const auto chosen = Dialogs().ChooseFileToOpen(this, DataFileFilter());
  if (chosen) LoadComparisonFileAt(*chosen);
}

void MainWindow::LoadComparisonFileAt(const QString& path) {
  std::optional<DataFileContents> contents =
      ReadWholeFile(windows_, path, [this](const QString& mended) { LoadComparisonFileAt(mended); });
  if (!contents) return;
  const LoadAnswer answer =
      session_.LoadComparison(std::move(*contents), QFile::encodeName(path).toStdString(), ReadInputs());
  SetText(compared_name_edit_, session_.Compared()->name);
  ShowComparison(answer.table);
  ShowLoadWarnings(*this, answer.warnings, compared_name_edit_->text());
}

void MainWindow::StopComparison() { ShowComparison(session_.StopComparison(ReadInputs())); }

void MainWindow::RenameSets() {
  if (!session_.Compared()) return;
  ShowComparison(session_.RenameSets(TextOf(set_name_edit_), TextOf(compared_name_edit_), ReadInputs()));
}

// The row under the count names both sets and counts the compared one; the values, the table and the
// graph shown follow.
void MainWindow::ShowComparison(const TableAnswer& table) {
  const std::optional<DataSet>& compared = session_.Compared();
  stop_comparison_action_->setEnabled(compared.has_value());
  for (QWidget* part : ComparisonRow()) part->setVisible(compared.has_value());
  compared_count_label_->setText(compared ? QStringLiteral("%1 個").arg(compared->values.Count())
                                          : QString());
  compared_count_label_->adjustSize();
  ShowTableAnswer(table);
}

}  // namespace varnoka
