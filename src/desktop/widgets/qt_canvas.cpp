#include "desktop/widgets/qt_canvas.h"

#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/drawing/text_metrics.h"

namespace varnoka {
namespace {

// The pixels x1 … x2 − 1 and y1 … y2 − 1, whichever corner comes first; empty when a side is 0.
QRect CoveredPixels(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// A stroked QRect covers one pixel more to the right and below than its size.
QRect StrokeOf(const QRect& pixels) { return pixels.adjusted(0, 0, -1, -1); }

// One pixel of the canvas wide: as many device pixels as the device has per logical pixel.
QPen OnePixelPen(const QColor& color, const QPainter& painter) {
  QPen pen(color, std::max(1L, std::lround(painter.device()->devicePixelRatio())));
  pen.setCosmetic(true);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// Qt draws a one-pixel pen on the pixels right of and below the line, a wider pen centred on it:
// a pen of several device pixels is moved by half a logical pixel to cover the same pixels.
void UseStrokeOf(QPainter& painter, const QColor& color) {
  const QPen pen = OnePixelPen(color, painter);
  if (pen.width() > 1) painter.translate(0.5, 0.5);
  painter.setPen(pen);
}

// a / n rounded to the nearest whole number, halves away from zero; n > 0.
std::int64_t RoundedQuotient(std::int64_t a, std::int64_t n) {
  return a >= 0 ? (2 * a + n) / (2 * n) : -((-2 * a + n) / (2 * n));
}

// The pixels of a line from `from` to `to`, without `to`: one pixel per step along the longer
// axis, the other coordinate rounded to the nearest. Only the steps whose coordinate on the longer
// axis lies within `bounds` are made, so a line far beyond the device costs nothing. The dots are
// the pixels of even steps from `from`, the gaps those of odd steps.
struct LinePixels {
  QPolygon dots;
  QPolygon gaps;
};

LinePixels RasteriseLine(QPoint from, QPoint to, const QRect& bounds) {
  const std::int64_t dx = std::int64_t{to.x()} - from.x();
  const std::int64_t dy = std::int64_t{to.y()} - from.y();
  const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const std::int64_t start = x_major ? from.x() : from.y();
  const std::int64_t direction = (x_major ? dx : dy) >= 0 ? 1 : -1;
  const std::int64_t low = x_major ? bounds.left() : bounds.top();
  const std::int64_t high = x_major ? bounds.right() : bounds.bottom();
  // start + direction · t within low … high
  const std::int64_t first = std::max<std::int64_t>(0, direction > 0 ? low - start : start - high);
  const std::int64_t last = std::min(steps - 1, direction > 0 ? high - start : start - low);
  LinePixels pixels;
  for (std::int64_t t = first; t <= last; ++t) {
    const QPoint pixel(static_cast<int>(from.x() + RoundedQuotient(t * dx, steps)),
                       static_cast<int>(from.y() + RoundedQuotient(t * dy, steps)));
    (t % 2 ? pixels.gaps : pixels.dots).append(pixel);
  }
  return pixels;
}

// The last pixel that a line from `from` to `to` paints: one step before `to` along the longer axis.
QPoint LastPixelBefore(QPoint from, QPoint to) {
  const std::int64_t dx = std::int64_t{to.x()} - from.x();
  const std::int64_t dy = std::int64_t{to.y()} - from.y();
  const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
  return QPoint(static_cast<int>(from.x() + RoundedQuotient((steps - 1) * dx, steps)),
                static_cast<int>(from.y() + RoundedQuotient((steps - 1) * dy, steps)));
}

}  // namespace

QColor ToQColor(Color color) {
  if (color == kNoColor) return Qt::black;
  return QColor::fromRgb(color);
}

QFont ToQFont(const Font& font, const QPaintDevice& device) {
  QFont result(QString::fromStdString(font.face));
  result.setPixelSize(FontPixelSize(font, device.logicalDpiY()));
  return result;
}

template <typename Draw>
void QtCanvas::Paint(Draw&& draw) {
  std::optional<QPainter> own_painter;
  QPainter* painter = painter_;
  if (!painter) painter = &own_painter.emplace(device_);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  draw(*painter);
  painter->restore();
}

// Dots one pixel long with one-pixel gaps, like a cosmetic dotted pen on Windows.
void QtCanvas::UsePen(QPainter& painter) const {
  UseStrokeOf(painter, ToQColor(pen.color));
  QPen qt_pen = painter.pen();
  if (pen.style == PenStyle::kDotLine) qt_pen.setDashPattern({1.0, 1.0});
  painter.setPen(qt_pen);
}

void QtCanvas::UseBrush(QPainter& painter) const {
  if (BrushIsSolid())
    painter.setBrush(ToQColor(brush.color));
  else
    painter.setBrush(Qt::NoBrush);
}

void QtCanvas::DrawRect(int x1, int y1, int x2, int y2) {
  const QRect pixels = CoveredPixels(x1, y1, x2, y2);
  if (pixels.isEmpty()) return;
  Paint([&](QPainter& painter) {
    // Filling the whole box first also paints the gaps of a dotted outline in the brush colour.
    if (BrushIsSolid()) painter.fillRect(pixels, ToQColor(brush.color));
    UsePen(painter);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(StrokeOf(pixels));
  });
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
  const QRect pixels = CoveredPixels(left, top, right, bottom);
  if (pixels.isEmpty()) return;
  Paint([&](QPainter& painter) { painter.fillRect(pixels, ToQColor(brush.color)); });
}

void QtCanvas::DrawEllipse(int x1, int y1, int x2, int y2) {
  const QRect pixels = CoveredPixels(x1, y1, x2, y2);
  if (pixels.isEmpty()) return;
  Paint([&](QPainter& painter) {
    UsePen(painter);
    UseBrush(painter);
    painter.drawEllipse(StrokeOf(pixels));
  });
}

// A solid line is one segment up to the pixel before its end point, so that printers and PDF files
// get a real line. A dotted line is painted pixel by pixel, so that it starts with a dot at its start
// and its gaps can take the brush colour.
void QtCanvas::DrawLine(int x1, int y1, int x2, int y2) {
  const QPoint from(x1, y1);
  const QPoint to(x2, y2);
  Paint([&](QPainter& painter) {
    if (pen.style == PenStyle::kSolidLine) {
      if (from == to) return;
      UseStrokeOf(painter, ToQColor(pen.color));
      painter.drawLine(from, LastPixelBefore(from, to));
      return;
    }
    const QRect device_area(0, 0, device_->width(), device_->height());
    const QRect bounds = painter.transform().inverted().mapRect(device_area).adjusted(-1, -1, 1, 1);
    const LinePixels pixels = RasteriseLine(from, to, bounds);
    UseStrokeOf(painter, ToQColor(pen.color));
    if (BrushIsSolid() && !pixels.gaps.isEmpty()) {
      painter.setPen(OnePixelPen(ToQColor(brush.color), painter));
      painter.drawPoints(pixels.gaps);
      painter.setPen(OnePixelPen(ToQColor(pen.color), painter));
    }
    painter.drawPoints(pixels.dots);
  });
}

void QtCanvas::DrawText(int x, int y, const std::string& text) {
  Paint([&](QPainter& painter) {
    painter.setFont(ToQFont(font, *device_));
    const QString qt_text = QString::fromStdString(text);
    const QFontMetrics metrics(painter.font(), device_);
    if (BrushIsSolid())
      painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qt_text), metrics.height()),
                       ToQColor(brush.color));
    painter.setPen(ToQColor(font.color));
    painter.drawText(x, y + metrics.ascent(), qt_text);
  });
}

int QtCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(ToQFont(font, *device_), device_).horizontalAdvance(QString::fromStdString(text));
}

// The height of a line of the font, whatever the text.
int QtCanvas::TextHeight(const std::string&) {
  return QFontMetrics(ToQFont(font, *device_), device_).height();
}

}  // namespace varnoka
