/*
 * Carries out the canvas operations with QPainter. Each drawing method passes a lambda to Paint,
 * which supplies either the owner's painter or a short-lived one on the device. Pen, brush and
 * font are read from the canvas fields at every call, so a change to them takes effect with the
 * next operation.
 */
#include "platform/qt_canvas.h"

#include <QFontMetrics>
#include <optional>

namespace varnoka {

QColor ToQColor(Color color) {
  // clNone draws as black, the platform's default, so texts drawn after it never vanish.
  if (color == clNone) return Qt::black;
  // Red sits in the lowest byte and blue in the third: 0x0000FF gives (255, 0, 0), pure red.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont ToQFont(const Font& font) {
  QFont result(QString::fromStdString(font.face));
  result.setPointSize(font.size);
  return result;
}

template <typename Draw>
void QtCanvas::Paint(Draw&& draw) {
  std::optional<QPainter> own_painter;
  QPainter* painter = painter_;
  // The temporary painter ends when this function returns, which leaves the device free for
  // another painter, such as one that copies the image.
  if (!painter) painter = &own_painter.emplace(device_);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  draw(*painter);
  painter->restore();
}

void QtCanvas::UsePen(QPainter& painter, Color color) const {
  QPen qt_pen(ToQColor(color));
  // Width 0 is Qt's cosmetic pen: one device pixel wide under any transformation.
  qt_pen.setWidth(0);
  qt_pen.setCapStyle(Qt::FlatCap);
  if (pen.style == PenStyle::Dot) qt_pen.setDashPattern({1.0, 1.0});
  painter.setPen(qt_pen);
}

void QtCanvas::UseBrush(QPainter& painter) const {
  if (brush.style == BrushStyle::Solid)
    painter.setBrush(ToQColor(brush.color));
  else
    painter.setBrush(Qt::NoBrush);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Paint([&](QPainter& painter) {
    // The right and bottom edges are exclusive: corners (0, 0) and (10, 10) cover pixels 0 to 9.
    // drawRect outlines one pixel beyond the width it is given, hence the further -1 below.
    const QRect inside = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    if (brush.style == BrushStyle::Solid) painter.fillRect(inside, ToQColor(brush.color));
    UsePen(painter, pen.color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inside.adjusted(0, 0, -1, -1));
  });
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
  Paint([&](QPainter& painter) {
    if (right > left && bottom > top) painter.fillRect(left, top, right - left, bottom - top, ToQColor(brush.color));
  });
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Paint([&](QPainter& painter) {
    UsePen(painter, pen.color);
    UseBrush(painter);
    // As in Rectangle, the outline ends one pixel before x2 and y2; the 2 joins both corrections.
    painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
  });
}

void QtCanvas::LineTo(int x, int y) {
  const QPoint from(PenX(), PenY());
  const QPoint to(x, y);
  Paint([&](QPainter& painter) {
    if (pen.style == PenStyle::Dot && brush.style == BrushStyle::Solid) {
      // The gaps of a dotted line take the brush colour.
      QPen gap(ToQColor(brush.color), 0);
      gap.setCapStyle(Qt::FlatCap);
      painter.setPen(gap);
      painter.drawLine(from, to);
    }
    UsePen(painter, pen.color);
    painter.drawLine(from, to);
  });
  SetPenPosition(x, y);
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  Paint([&](QPainter& painter) {
    // Binding the font to the device turns its point size into pixels at that device's resolution,
    // as TextWidth and TextHeight do, so measured and drawn text agree.
    painter.setFont(QFont(ToQFont(font), device_));
    const QString qt_text = QString::fromStdString(text);
    const QFontMetrics metrics(painter.font(), device_);
    const QRect box(x, y, metrics.horizontalAdvance(qt_text), metrics.height());
    if (brush.style == BrushStyle::Solid) painter.fillRect(box, ToQColor(brush.color));
    painter.setPen(ToQColor(font.color));
    // drawText expects the baseline, while y is the top of the text, so the ascent is added.
    painter.drawText(x, y + metrics.ascent(), qt_text);
  });
}

int QtCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(ToQFont(font), device_).horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::TextHeight(const std::string& text) {
  (void)text;
  return QFontMetrics(ToQFont(font), device_).height();
}

}  // namespace varnoka
