#pragma once

#include <QPainter>
#include <QRect>
#include <QString>

namespace varnoka {

// Draws a single line of text with the painter's font and pen inside `rect`: aligned to its top
// edge, horizontally as `horizontal` says (Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight),
// without word wrapping and clipped to the rectangle.
void DrawTextInRect(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment horizontal);

}  // namespace varnoka
