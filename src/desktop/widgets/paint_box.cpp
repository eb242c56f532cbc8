#include "desktop/widgets/paint_box.h"

#include <QPainter>
#include <algorithm>

#include "desktop/widgets/controls.h"

namespace varnoka {

QImage MakeScaledImage(QSize size, qreal ratio) {
  const QSize pixels = (QSizeF(size) * ratio).toSize();
  QImage image = MakeImage(pixels.width(), pixels.height());
  image.setDevicePixelRatio(ratio);
  return image;
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), surface_(MakeImage(1, 1)), canvas_(&surface_) {}

void PaintBox::SetZoom(double zoom) {
  zoom_ = zoom;
  update();
}

void PaintBox::SetLeastDrawingHeight(int height) {
  least_drawing_height_ = height;
  update();
}

double PaintBox::DrawingZoom() const {
  if (least_drawing_height_ <= 0) return zoom_;
  return std::clamp(static_cast<double>(height()) / least_drawing_height_, std::min(zoom_, 1.0), zoom_);
}

QSize PaintBox::DrawingSize() const { return (QSizeF(size()) / DrawingZoom()).toSize(); }

Canvas& PaintBox::GetCanvas() {
  FitSurface();
  return canvas_;
}

const QImage& PaintBox::Surface() {
  FitSurface();
  return surface_;
}

bool PaintBox::Fits(const QImage& picture) const {
  return picture.devicePixelRatio() == SurfaceRatio() &&
         picture.size() == (QSizeF(size()) * devicePixelRatioF()).toSize();
}

// A hidden control gets its size before any resize event, so the surface follows the size (and the
// pixel ratio of the screen) on use. The surface has one pixel for each of the screen's; at a zoom its
// pixel ratio is that much higher, so the canvas's units are that much larger.
void PaintBox::FitSurface() {
  if (Fits(surface_)) return;
  QImage resized = MakeScaledImage(size(), devicePixelRatioF());
  resized.setDevicePixelRatio(SurfaceRatio());
  QPainter(&resized).drawImage(0, 0, surface_);
  surface_ = std::move(resized);
  canvas_.SetDevice(&surface_);
}

void PaintBox::SetSurface(const QImage& picture) {
  surface_ = picture;
  FitSurface();
  canvas_.SetDevice(&surface_);
}

void PaintBox::ShowDrawing() {
  if (in_paint_handler_) return;
  showing_drawing_ = true;
  repaint();
  showing_drawing_ = false;
}

void PaintBox::paintEvent(QPaintEvent*) {
  FitSurface();
  if (!showing_drawing_ && paint_handler_) {
    in_paint_handler_ = true;
    paint_handler_();
    in_paint_handler_ = false;
  }
  QPainter(this).drawImage(QRectF(rect()), surface_);
}

}  // namespace varnoka
