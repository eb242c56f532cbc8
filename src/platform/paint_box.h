#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/qt_canvas.h"

namespace varnoka {

// A control to draw on. It keeps a surface that the screen shows and one canvas on it whose pen,
// brush and font persist between drawings. When the window system asks for the area to be
// redrawn, the paint handler runs on the surface first; drawing done elsewhere (after a click)
// goes onto the surface and is shown without running the paint handler.
class PaintBox : public QWidget {
 public:
  explicit PaintBox(QWidget* parent);

  Canvas& GetCanvas() { return canvas_; }
  // What the control shows.
  const QImage& Surface() const { return surface_; }

  void SetPaintHandler(std::function<void()> handler) { paint_handler_ = std::move(handler); }

  // Shows what was drawn on the canvas outside the paint handler.
  void ShowDrawing();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage surface_;
  QtCanvas canvas_;
  std::function<void()> paint_handler_;
  bool showing_drawing_ = false;
};

}  // namespace varnoka
