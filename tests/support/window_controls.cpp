#include "support/window_controls.h"

#include <QRegularExpression>

namespace varnoka {

QString WithoutAccessKey(QString caption) {
  static const QRegularExpression access_key(QStringLiteral("\\(&.\\)$"));
  return caption.remove(access_key);
}

QAbstractButton& Button(const QWidget& window, const QString& caption) {
  QAbstractButton* found = nullptr;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (WithoutAccessKey(button->text()) != caption) continue;
    if (found) throw std::logic_error("more than one button shows " + caption.toStdString());
    found = button;
  }
  if (!found) throw std::logic_error("no button shows " + caption.toStdString());
  return *found;
}

}  // namespace varnoka
