#include "desktop/widgets/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace varnoka {

// The translator belongs to the application, which deletes it when the program ends.
bool InstallQtTranslations(const QString& folder) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_ja"), folder)) return false;
  return QCoreApplication::installTranslator(translator.release());
}

}  // namespace varnoka
