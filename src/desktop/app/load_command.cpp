#include <QFile>
#include <QFileInfo>

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/data/data_entry_window.h"
#include "desktop/data/data_grid.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/dialog_service.h"
#include "core/text/error_text.h"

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

}  // namespace

// All or nothing: the window changes only once the chosen file has been read whole, so that Cancel
// or a file that does not load leaves the lesson, its table and its graph as they were.
void MainWindow::LoadDataFile() {
  const auto chosen = Dialogs().ChooseFileToOpen(this, DataFileFilter());
  if (chosen) LoadDataFileAt(*chosen);
}

// The file's name as the file name box shows it, with the column read from a file of several:
// "shintai.csv［身長］". The full path shows in the box's tip.
void MainWindow::ShowFileName(const DataSet& set) {
  const std::string name = FileNameOf(set.source);
  ShowText(file_name_edit_, set.column_name.empty() ? name : name + "［" + set.column_name + "］");
  file_name_edit_->setToolTip(QString::fromStdString(set.source));
}

// The sets: the file's name, the values in the data grid (written again only for other values, so that
// the grid keeps its place), the names and the comparison's row.
void MainWindow::ShowSets() {
  const DataSet& set = Session().First();
  ShowFileName(set);
  if (set.values.Data() != shown_data_) {
    shown_data_ = set.values.Data();
    ShowInDataGrid(*data_grid_, shown_data_);
  }
  const std::optional<DataSet>& compared = Session().Compared();
  ShowText(set_name_edit_, set.name);
  ShowText(compared_name_edit_, compared ? compared->name : std::string());
  ShowComparisonRow();
}

void MainWindow::LoadDataFileAt(const QString& path) {
  std::optional<DataFileContents> contents =
      ReadWholeFile(windows_, path, [this](const QString& mended) { LoadDataFileAt(mended); });
  if (!contents) return;
  Run([&] { return lesson_.Load(std::move(*contents), QFile::encodeName(path).toStdString()); });
}

// A comparison needs a first set to compare with; like the first load it changes nothing until the
// file is read whole. A table shown is built again with the compared set's columns.
void MainWindow::LoadComparisonFile() {
  if (!lesson_.HasData()) {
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
  Run([&] { return lesson_.LoadComparison(std::move(*contents), QFile::encodeName(path).toStdString()); });
}

void MainWindow::StopComparison() {
  Run([this] { return lesson_.StopComparison(); });
}

// The row under the count names both sets and counts the compared one.
void MainWindow::ShowComparisonRow() {
  const std::optional<DataSet>& compared = Session().Compared();
  stop_comparison_action_->setEnabled(compared.has_value());
  for (QWidget* part : ComparisonRow()) part->setVisible(compared.has_value());
  compared_count_label_->setText(compared ? QStringLiteral("%1 個").arg(compared->values.Count())
                                          : QString());
  compared_count_label_->adjustSize();
}

}  // namespace varnoka
