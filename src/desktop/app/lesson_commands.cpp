#include <QFile>

#include "core/lesson/lesson_file.h"
#include "core/lesson/shown_texts.h"
#include "core/text/error_text.h"
#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/dialog_service.h"
#include "desktop/widgets/text_file_writer.h"

namespace varnoka {
namespace {

const QString kLessonFileFilter = QStringLiteral("授業|*.varnoka");

// The file the save dialog offers first: the first set's name in the folder of its data file.
QString SuggestedLessonPath(const DataSet& set) {
  const std::string& source = set.source;
  const std::size_t slash = source.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : source.substr(0, slash + 1);
  return QFile::decodeName(QByteArray::fromStdString(folder)) +
         QString::fromStdString(LessonFileName(set.name));
}

}  // namespace

void MainWindow::LoadFileAt(const QString& path) {
  if (IsLessonFilePath(QFile::encodeName(path).toStdString()))
    OpenLessonFileAt(path);
  else
    LoadDataFileAt(path);
}

void MainWindow::SaveLessonFile() {
  if (!lesson_.HasData()) {
    ShowOkBox(this, MessageKind::Information, QString::fromUtf8(kProgramName),
              QString::fromUtf8(kNoDataWarning));
    return;
  }
  const auto path = Dialogs().ChooseFileToSave(this, kLessonFileFilter, QStringLiteral("varnoka"),
                                               SuggestedLessonPath(Session().First()));
  if (!path) return;
  WriteFileReplacing(*path, lesson_.FileText());
}

void MainWindow::OpenLessonFile() {
  const auto chosen =
      Dialogs().ChooseFileToOpen(this, kLessonFileFilter + QStringLiteral("|すべてのファイル|*"));
  if (chosen) OpenLessonFileAt(*chosen);
}

// The file is read whole first: one that does not open leaves the lesson as it was.
void MainWindow::OpenLessonFileAt(const QString& path) {
  LessonFile lesson = ReadLessonFileAt(QFile::encodeName(path).toStdString());
  Run([&] { return lesson_.Open(std::move(lesson)); });
}

}  // namespace varnoka
