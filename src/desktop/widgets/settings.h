#pragma once

#include <QSettings>
#include <QString>

namespace varnoka {

// The program's settings, kept between runs (on Linux ~/.config/Varnoka/varnoka.conf).
class ProgramSettings : public QSettings {
 public:
  ProgramSettings() : QSettings(QStringLiteral("Varnoka"), QStringLiteral("varnoka")) {}
};

// The file chosen last in an open or save dialog, remembered between runs; empty before the first.
QString LastChosenFile();
void RememberChosenFile(const QString& path);

// Where a file dialog starts: the last chosen file's folder while it exists, else the Documents
// folder (the home folder when there is none).
QString FolderToStartIn();

// Where an open dialog starts: the last chosen file while it exists, else FolderToStartIn().
QString PlaceToOpenFrom();

// A save dialog's suggested file: a bare file name is put in FolderToStartIn().
QString PlaceToSaveTo(const QString& suggested_path);

}  // namespace varnoka
