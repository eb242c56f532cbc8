#include "desktop/app/emblem.h"

#include <QPainter>

#include "desktop/widgets/controls.h"

namespace varnoka {
namespace {

constexpr int kAxisY = 36;
constexpr int kBarWidth = 6;
constexpr int kFirstBarLeft = 5;
constexpr int kBarHeights[] = {10, 22, 30, 18, 8};
const QColor kBarColour(166, 202, 240);

// Every line is a filled rectangle one unit wide: it covers the same pixels as a one-pixel pen at the
// designed size, and it scales with the painter to any size of icon.
void DrawOutline(QPainter& painter, QRect rect) {
  painter.fillRect(rect.left(), rect.top(), rect.width(), 1, Qt::black);
  painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, Qt::black);
  painter.fillRect(rect.left(), rect.top(), 1, rect.height(), Qt::black);
  painter.fillRect(rect.right(), rect.top(), 1, rect.height(), Qt::black);
}

// The median's red line, dotted: one unit drawn, two left out.
void DrawMarkerLine(QPainter& painter) {
  constexpr int kX = 22;
  for (int y = 4; y <= kAxisY; y += 3) painter.fillRect(kX, y, 1, 1, Qt::red);
}

}  // namespace

void DrawEmblem(QPainter& painter) {
  const QRect frame(0, 0, kEmblemUnits, kEmblemUnits);
  painter.fillRect(frame, Qt::white);
  DrawOutline(painter, frame);
  for (int i = 0; i < std::ssize(kBarHeights); ++i) {
    const QRect bar(kFirstBarLeft + i * kBarWidth, kAxisY - kBarHeights[i], kBarWidth, kBarHeights[i]);
    painter.fillRect(bar, kBarColour);
    DrawOutline(painter, bar);
  }
  painter.fillRect(4, kAxisY, 34, 1, Qt::black);
  DrawMarkerLine(painter);
}

QImage Emblem(qreal pixel_ratio, double zoom) {
  const int pixels = qRound(kEmblemUnits * pixel_ratio * zoom);
  QImage emblem = MakeImage(pixels, pixels);
  {
    QPainter painter(&emblem);
    painter.scale(pixel_ratio * zoom, pixel_ratio * zoom);
    DrawEmblem(painter);
  }
  emblem.setDevicePixelRatio(pixel_ratio);
  return emblem;
}

QImage EmblemIcon(int pixels) {
  QImage emblem(pixels, pixels, QImage::Format_ARGB32);
  QPainter painter(&emblem);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(double(pixels) / kEmblemUnits, double(pixels) / kEmblemUnits);
  DrawEmblem(painter);
  return emblem;
}

}  // namespace varnoka
