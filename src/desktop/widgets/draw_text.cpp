/*
 * Draws clipped text: the clip narrows the painter's own until restore(), and vertical flags in
 * `horizontal` are masked off.
 */
#include "desktop/widgets/draw_text.h"

namespace varnoka {

void DrawTextInRect(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment horizontal) {
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.drawText(
      rect, static_cast<int>((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine),
      text);
  painter.restore();
}

}  // namespace varnoka
