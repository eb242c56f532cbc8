#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "desktop/widgets/qt_canvas.h"
#include "desktop/widgets/zoom.h"

namespace varnoka {

// A image of `size` in logical pixels for a device of the given pixel ratio: size × ratio pixels,
// white, drawn on in logical pixels.
QImage MakeScaledImage(QSize size, qreal ratio);

// A control to draw on. It keeps a surface that the screen shows and one canvas on it whose pen,
// brush and font persist between drawings. The surface has the control's device pixel ratio, so that
// drawings stay sharp on a screen scaled to 200 %; the canvas draws in logical pixels. When the window system
// asks for the area to be redrawn, the paint handler runs on the surface first and the surface is shown then;
// drawing done elsewhere (after a click) goes onto the surface and is shown by ShowDrawing(). At a zoom the
// canvas draws that much larger: its drawing size is the control's size divided by the zoom (or by less, in
// a control too low for its least drawing height).
class PaintBox : public QWidget, public Zoomable {
 public:
  explicit PaintBox(QWidget* parent);

  void SetZoom(double zoom) override;
  // A drawing that needs `height` canvas units to hold its texts: a control lower than that at its zoom
  // draws at less than the zoom, down to 100 %.
  void SetLeastDrawingHeight(int height);
  // The size of the drawing in the canvas's units: the control's size at 100 %.
  QSize DrawingSize() const;

  // The canvas on the surface, which always has the control's size and pixel ratio.
  Canvas& GetCanvas();
  // What the control shows, at its full resolution.
  const QImage& Surface();
  // Puts a picture of the control's size and pixel ratio on the surface in place of what it held;
  // the picture is shared until the next drawing.
  void SetSurface(const QImage& picture);
  // Whether the picture has the size and pixel ratio (with the zoom) of the surface.
  bool Fits(const QImage& picture) const;

  // The handler runs inside the paint event and must not throw.
  void SetPaintHandler(std::function<void()> handler) { paint_handler_ = std::move(handler); }

  // Shows at once what was drawn on the canvas outside the paint handler. Inside the paint handler
  // it does nothing: the paint event shows the surface when the handler is done.
  void ShowDrawing();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitSurface();
  qreal SurfaceRatio() const { return devicePixelRatioF() * DrawingZoom(); }
  double DrawingZoom() const;

  QImage surface_;
  QtCanvas canvas_;
  std::function<void()> paint_handler_;
  bool showing_drawing_ = false;
  bool in_paint_handler_ = false;
  double zoom_ = 1.0;
  int least_drawing_height_ = 0;
};

}  // namespace varnoka
