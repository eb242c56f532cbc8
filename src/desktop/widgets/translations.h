#pragma once

#include <QLibraryInfo>
#include <QString>

namespace varnoka {

// Installs Qt's own Japanese texts (standard buttons, the open, save and print dialogs) on the
// application, whatever the system's language: the program speaks Japanese only. Without the
// catalogue in `folder` Qt's dialogs stay in English and the program works as before; returns whether
// it was installed.
bool InstallQtTranslations(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace varnoka
