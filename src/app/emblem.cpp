/*
 * Paints a small histogram of five bars, with a base line and a dotted red vertical.
 */
#include "app/emblem.h"

#include <QPainter>

#include "platform/controls.h"

namespace varnoka {

QImage Emblem() {
  QImage emblem = MakeBitmap(42, 42);
  QPainter painter(&emblem);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 41, 41);
  const int heights[] = {10, 22, 30, 18, 8};
  for (int i = 0; i < 5; ++i) {
    // The third bar, 30 high, starts at x = 17, y = 6 and ends at the base, 36.
    const QRect bar(5 + i * 6, 36 - heights[i], 6, heights[i]);
    painter.fillRect(bar, QColor(166, 202, 240));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
  }
  painter.drawLine(4, 36, 37, 36);
  painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
  painter.drawLine(22, 4, 22, 36);
  return emblem;
}

}  // namespace varnoka
