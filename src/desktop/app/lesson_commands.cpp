#include <QFile>

#include "core/lesson/lesson_file.h"
#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/data/data_grid.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/dialog_service.h"
#include "core/text/error_text.h"
#include "desktop/widgets/text_file_writer.h"

namespace varnoka {
namespace {

const QString kLessonFileFilter = QStringLiteral("授業|*.varnoka");

// The file the save dialog offers first: the first set's name in the folder of its data file.
QString SuggestedLessonPath(const DataSet& set) {
  const std::string& source = set.source;
  const std::size_t slash = source.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : source.substr(0, slash + 1);
  return QFile::decodeName(QByteArray::fromStdString(folder)) + QString::fromStdString(set.name) +
         QString::fromUtf8(kLessonFileExtension);
}

}  // namespace

void MainWindow::LoadFileAt(const QString& path) {
  if (IsLessonFilePath(QFile::encodeName(path).toStdString()))
    OpenLessonFileAt(path);
  else
    LoadDataFileAt(path);
}

void MainWindow::SaveLessonFile() {
  if (!session_.HasData()) {
    ShowOkBox(this, MessageKind::Information, QString::fromUtf8(kProgramName),
              QString::fromUtf8(kNoDataWarning));
    return;
  }
  const auto path = Dialogs().ChooseFileToSave(this, kLessonFileFilter, QStringLiteral("varnoka"),
                                               SuggestedLessonPath(session_.First()));
  if (!path) return;
  WriteFileReplacing(*path,
                     LessonFileText(session_, ReadInputs(), problem_memo_->toPlainText().toStdString(), false, {}));
}

void MainWindow::OpenLessonFile() {
  const auto chosen =
      Dialogs().ChooseFileToOpen(this, kLessonFileFilter + QStringLiteral("|すべてのファイル|*"));
  if (chosen) OpenLessonFileAt(*chosen);
}

// The file is read whole first: one that does not open leaves the lesson as it was. Its boxes and choices
// go into the window's controls, and the session builds with what they then hold (a tick step beyond the
// box's range is brought into it), so that the screen shows one lesson.
void MainWindow::OpenLessonFileAt(const QString& path) {
  LessonFile lesson = ReadLessonFileAt(QFile::encodeName(path).toStdString());
  const LessonInputs& saved = lesson.inputs;
  SetText(class_min_edit_, saved.classes.first_bound);
  SetText(class_width_edit_, saved.classes.width);
  SetText(data_count_edit_, saved.classes.data_count);
  OptionsDialog& options = windows_.Options();
  options.ShowColumns(saved.columns);
  options.x_unit_edit_->setText(QString::fromStdString(saved.x_unit));
  options.y_unit_edit_->setText(QString::fromStdString(saved.y_unit));
  options.tick_step_spin_->SetValue(saved.tick_step);
  SetChoices({.graph_kind = saved.graph_kind,
              .markers = saved.show_markers,
              .boxplot = saved.show_boxplot,
              .relative = saved.columns.relative});
  problem_memo_->setPlainText(QString::fromStdString(lesson.problem));
  lesson.inputs = ReadInputs();

  const TableAnswer answer = OpenLesson(session_, std::move(lesson));
  ClearTableAndGraph();
  const DataSet& set = session_.First();
  ShowFileName(set);
  ShowInDataGrid(*data_grid_, set.values.Data());
  SetText(set_name_edit_, set.name);
  SetText(compared_name_edit_, session_.Compared() ? session_.Compared()->name : std::string());
  ShowComparison(answer);
}

}  // namespace varnoka
