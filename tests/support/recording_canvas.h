#pragma once

#include <string>
#include <vector>

#include "core/drawing/canvas.h"

namespace varnoka {

// One drawing operation with the canvas state at that moment. A line runs from (x1, y1) to
// (x2, y2); a text has its corner at (x1, y1).
struct CanvasOperation {
  std::string name;  // "DrawRect", "FillRect", "DrawEllipse", "DrawLine" or "DrawText"
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  std::string text;
  Pen pen;
  Brush brush;
  Font font;

  // The operation without the state, such as "DrawLine 43 22 43 202" or "DrawText 74 209 1".
  std::string Shape() const;
  // Pen, brush and font at that moment, such as "pen dot A0A0A4, brush solid FFFFFF, font 9 000000",
  // colours as RRGGBB.
  std::string State() const;
};

// Text sizes of a recording canvas: `char_width` pixels per character and `text_height` pixels high,
// at every font size, or, with `at_points`, at that many points, growing and shrinking with the font.
struct RecordedTextSize {
  int char_width = 6;
  int text_height = 12;
  int at_points = 0;
};

// A canvas that draws nothing and logs every operation, for checking drawings coordinate for
// coordinate, at `units_per_inch` units per inch.
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int char_width, int text_height) : text_size_{char_width, text_height} {}
  explicit RecordingCanvas(RecordedTextSize text_size, int units_per_inch = 96)
      : text_size_(text_size), units_per_inch_(units_per_inch) {}

  void DrawRect(int x1, int y1, int x2, int y2) override { Record("DrawRect", x1, y1, x2, y2); }
  void FillRect(int left, int top, int right, int bottom) override {
    Record("FillRect", left, top, right, bottom);
  }
  void DrawEllipse(int x1, int y1, int x2, int y2) override { Record("DrawEllipse", x1, y1, x2, y2); }
  void DrawLine(int x1, int y1, int x2, int y2) override { Record("DrawLine", x1, y1, x2, y2); }
  void DrawText(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string&) override { return AtFontSize(text_size_.text_height); }
  int UnitsPerInch() override { return units_per_inch_; }

  const std::vector<CanvasOperation>& Log() const { return log_; }
  // The shapes of the logged operations, in order.
  std::vector<std::string> Shapes() const;

 private:
  CanvasOperation& Record(const std::string& name, int x1, int y1, int x2, int y2);
  int AtFontSize(int pixels) const;

  RecordedTextSize text_size_;
  int units_per_inch_ = 96;
  std::vector<CanvasOperation> log_;
};

}  // namespace varnoka
