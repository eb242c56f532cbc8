/*
 * Helpers for driving windows by what they show: finding a button by its caption and letting
 * pending events run.
 */
#include "support/window_controls.h"

#include <QApplication>
#include <QRegularExpression>

// Outside the namespace because the test framework looks for PrintTo beside the type, and QRect is
// global.
void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " × " << rect.height();
}

namespace varnoka {

QString WithoutAccessKey(QString caption) {
  // Matches a key in brackets at the very end: "OK(&O)" becomes "OK".
  static const QRegularExpression access_key(QStringLiteral("\\(&.\\)$"));
  return caption.remove(access_key);
}

QAbstractButton& Button(const QWidget& window, const QString& caption) {
  QAbstractButton* found = nullptr;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (WithoutAccessKey(button->text()) != caption) continue;
    // The search goes on after a match so that an ambiguous caption throws instead of picking
    // whichever button comes first.
    if (found) throw std::logic_error("more than one button shows " + caption.toStdString());
    found = button;
  }
  if (!found) throw std::logic_error("no button shows " + caption.toStdString());
  return *found;
}

void SettleLayouts() {
  for (int round = 0; round < 2; ++round) QApplication::processEvents();
}

}  // namespace varnoka
