/*
 * Remembers the last file picked in a dialog and derives from it the paths where open and save
 * dialogs start. Each call builds its own short-lived settings object, so nothing is cached here.
 */
#include "desktop/widgets/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace varnoka {
namespace {

const QString kLastFileKey = QStringLiteral("files/last");

}  // namespace

QString LastChosenFile() { return ProgramSettings().value(kLastFileKey).toString(); }

void RememberChosenFile(const QString& path) {
  // Stored as an absolute path, so that a later run started in another working directory still
  // means the same file.
  ProgramSettings().setValue(kLastFileKey, QFileInfo(path).absoluteFilePath());
}

QString FolderToStartIn() {
  const QString last_file = LastChosenFile();
  // The file itself may be gone; its folder is enough.
  if (!last_file.isEmpty() && QFileInfo(last_file).absoluteDir().exists())
    return QFileInfo(last_file).absolutePath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

QString PlaceToOpenFrom() {
  const QString last_file = LastChosenFile();
  return QFileInfo::exists(last_file) ? last_file : FolderToStartIn();
}

QString PlaceToSaveTo(const QString& suggested_path) {
  if (suggested_path.isEmpty() || QFileInfo(suggested_path).isAbsolute()) return suggested_path;
  return QDir(FolderToStartIn()).filePath(suggested_path);
}

}  // namespace varnoka
