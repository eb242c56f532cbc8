#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include "core/drawing/canvas.h"

namespace varnoka {

// The Qt colour of a canvas colour; kNoColor draws as black, the platform's default.
QColor ToQColor(Color color);
// The Qt font for a canvas font on a device: the size in points becomes whole pixels at the device's
// vertical resolution. The Windows faces map to installed faces through InstallProgramFonts().
QFont ToQFont(const Font& font, const QPaintDevice& device);

// A canvas on a Qt paint device: a bitmap, a widget's surface or a printer page. Either paints
// through a painter that the owner keeps active (the printer), or opens one for each operation.
// Painting is aliased with a one-pixel pen, so every operation covers whole pixels.
class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(QPaintDevice* device) : device_(device) {}
  explicit QtCanvas(QPainter* painter) : device_(painter->device()), painter_(painter) {}

  void SetDevice(QPaintDevice* device) { device_ = device; }

  void DrawRect(int x1, int y1, int x2, int y2) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void DrawEllipse(int x1, int y1, int x2, int y2) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawText(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  int UnitsPerInch() override { return device_->logicalDpiY(); }

 private:
  template <typename Draw>
  void Paint(Draw&& draw);
  void UsePen(QPainter& painter) const;
  void UseBrush(QPainter& painter) const;
  bool BrushIsSolid() const { return brush.style == BrushStyle::kSolidPattern; }

  QPaintDevice* device_;
  QPainter* painter_ = nullptr;
};

}  // namespace varnoka
