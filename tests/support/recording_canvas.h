#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace varnoka {

// One drawing operation with the canvas state at that moment. A line runs from (x1, y1) to
// (x2, y2); a text has its corner at (x1, y1).
struct CanvasOperation {
  std::string name;  // "Rectangle", "FillRect", "Ellipse", "LineTo" or "TextOut"
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  std::string text;
  Pen pen;
  Brush brush;
  Font font;

  // The operation without the state, such as "LineTo 43 22 43 202" or "TextOut 74 209 1".
  std::string Shape() const;
  // Pen, brush and font at that moment, such as "pen dot A4A0A0, brush solid FFFFFF, font 9 000000",
  // colours as $BBGGRR.
  std::string State() const;
};

// A canvas that draws nothing and logs every operation, for checking drawings coordinate for
// coordinate. A text is `char_width` pixels wide per character and `text_height` pixels high.
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int char_width, int text_height) : char_width_(char_width), text_height_(text_height) {}

  void Rectangle(int x1, int y1, int x2, int y2) override { Record("Rectangle", x1, y1, x2, y2); }
  void FillRect(int left, int top, int right, int bottom) override {
    Record("FillRect", left, top, right, bottom);
  }
  void Ellipse(int x1, int y1, int x2, int y2) override { Record("Ellipse", x1, y1, x2, y2); }
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string&) override { return text_height_; }

  const std::vector<CanvasOperation>& Log() const { return log_; }
  // The shapes of the logged operations, in order.
  std::vector<std::string> Shapes() const;

 private:
  CanvasOperation& Record(const std::string& name, int x1, int y1, int x2, int y2);

  int char_width_;
  int text_height_;
  std::vector<CanvasOperation> log_;
};

}  // namespace varnoka
