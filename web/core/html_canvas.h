#pragma once

#include <emscripten/val.h>

#include <string>

#include "core/drawing/canvas.h"
#include "core/drawing/vector_drawing.h"

namespace varnoka {

// A canvas on a browser's CanvasRenderingContext2D, in CSS pixels at 96 per inch; the caller scales
// the context for the device pixel ratio. Shapes cover the pixels the Qt canvas paints (one-pixel
// strokes on the pixels' centres); texts are in the device's Japanese fonts, measured by the context.
class HtmlCanvas : public Canvas {
 public:
  explicit HtmlCanvas(emscripten::val context);

  void DrawRect(int x1, int y1, int x2, int y2) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void DrawEllipse(int x1, int y1, int x2, int y2) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawText(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  int UnitsPerInch() override { return kUnitsPerInch; }

 private:
  static constexpr int kUnitsPerInch = 96;

  struct LineMetrics {
    int ascent;
    int height;
  };

  void Fill(const PixelBox& box, Color color);
  void UsePen(double step_length);
  // The measures in the context's font: UseFont first.
  void UseFont();
  LineMetrics MeasureLine();
  int MeasureWidth(const std::string& text);

  emscripten::val context_;
};

}  // namespace varnoka
