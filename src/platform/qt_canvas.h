#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include "platform/canvas.h"

namespace varnoka {

QColor ToQColor(Color color);
// The Qt font for a canvas font; font faces of the original Windows fonts map to installed faces.
QFont ToQFont(const Font& font);

// A canvas on a Qt paint device: a bitmap, a widget's surface or a printer page. Either paints
// through a painter that the owner keeps active (the printer), or opens one for each operation.
class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(QPaintDevice* device) : device_(device) {}
  explicit QtCanvas(QPainter* painter) : device_(painter->device()), painter_(painter) {}

  void SetDevice(QPaintDevice* device) { device_ = device; }

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

 private:
  template <typename Draw>
  void Paint(Draw&& draw);
  void UsePen(QPainter& painter, Color color) const;
  void UseBrush(QPainter& painter) const;

  QPaintDevice* device_;
  QPainter* painter_ = nullptr;
};

}  // namespace varnoka
