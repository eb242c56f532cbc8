/*
 * Keeps an off-screen image as large as the control, lets the canvas draw into it, and copies it
 * to the screen on each paint event.
 */
#include "platform/paint_box.h"

#include <QPainter>

#include "platform/controls.h"

namespace varnoka {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), surface_(MakeBitmap(1, 1)), canvas_(&surface_) {}

Canvas& PaintBox::GetCanvas() {
  FitSurface();
  return canvas_;
}

const QImage& PaintBox::Surface() {
  FitSurface();
  return surface_;
}

// A hidden control gets its size before any resize event, so the surface follows the size on use.
void PaintBox::FitSurface() {
  if (surface_.size() == size()) return;
  QImage resized = MakeBitmap(width(), height());
  // The old pixels keep their place at the top left; shrinking cuts off what no longer fits.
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
  // Inside the handler nothing needs doing: the paint event under way copies the surface once the
  // handler returns.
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
  QPainter(this).drawImage(0, 0, surface_);
}

}  // namespace varnoka
