#pragma once

#include <string>
#include <string_view>

#include "core/drawing/canvas.h"

namespace varnoka {

// A canvas that writes an SVG picture of `width` × `height` units on a white background, one unit a
// pixel at 96 per inch, covering the pixels the Qt canvas paints. Texts are measured without a font
// engine (EstimatedTextWidth) and written in the device's Japanese fonts.
class SvgCanvas : public Canvas {
 public:
  SvgCanvas(int width, int height);

  void DrawRect(int x1, int y1, int x2, int y2) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void DrawEllipse(int x1, int y1, int x2, int y2) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawText(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  int UnitsPerInch() override { return kUnitsPerInch; }

  // The whole SVG document in UTF-8.
  std::string Svg() const;

 private:
  static constexpr int kUnitsPerInch = 96;

  int FontPixels() const;
  std::string PenStroke(double step_length) const;
  void Add(std::string_view element);

  int width_;
  int height_;
  std::string elements_;
};

// The text with & < > " written as XML references, every character XML cannot hold (a malformed
// UTF-8 byte, a control character) as U+FFFD, the rest as it is.
std::string EscapedXmlText(std::string_view text);

}  // namespace varnoka
