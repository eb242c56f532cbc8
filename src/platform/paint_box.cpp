#include "platform/paint_box.h"

#include <QPainter>

#include "platform/controls.h"

namespace varnoka {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), surface_(MakeBitmap(1, 1)), canvas_(&surface_) {}

void PaintBox::ShowDrawing() {
  showing_drawing_ = true;
  update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  if (!showing_drawing_ && paint_handler_) paint_handler_();
  showing_drawing_ = false;
  QPainter painter(this);
  painter.drawImage(0, 0, surface_);
}

void PaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QImage resized = MakeBitmap(width(), height());
  QPainter(&resized).drawImage(0, 0, surface_);
  surface_ = std::move(resized);
  canvas_.SetDevice(&surface_);
}

}  // namespace varnoka
