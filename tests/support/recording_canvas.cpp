/*
 * Turns drawing calls into a log and the log into short texts that tests can compare. Every logged
 * operation passes through Record, which copies pen, brush and font at that moment, so later
 * changes to the canvas leave earlier entries as they were.
 */
#include "support/recording_canvas.h"

#include <cstdio>

namespace varnoka {
namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence starts one.
int CharacterCount(const std::string& text) {
  int count = 0;
  for (const unsigned char byte : text) count += (byte & 0xC0) != 0x80;
  return count;
}

std::string Hex(Color color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color));
  return text;
}

}  // namespace

std::string CanvasOperation::State() const {
  return std::string("pen ") + (pen.style == PenStyle::kDotLine ? "dot " : "solid ") + Hex(pen.color) +
         ", brush " + (brush.style == BrushStyle::kSolidPattern ? "solid " : "none ") + Hex(brush.color) +
         ", font " + std::to_string(font.size) + " " + Hex(font.color);
}

std::string CanvasOperation::Shape() const {
  std::string shape = name + " " + std::to_string(x1) + " " + std::to_string(y1);
  if (name == "DrawText") return shape + " " + text;
  return shape + " " + std::to_string(x2) + " " + std::to_string(y2);
}

void RecordingCanvas::DrawText(int x, int y, const std::string& text) {
  // The text is filled in afterwards through the returned reference, which a further Record call
  // may invalidate when the log grows.
  Record("DrawText", x, y, 0, 0).text = text;
}

int RecordingCanvas::TextWidth(const std::string& text) {
  return CharacterCount(text) * AtFontSize(text_size_.char_width);
}

int RecordingCanvas::AtFontSize(int pixels) const {
  // Multiplies before dividing to keep the integer precision: 6 pixels at 9 points become 6 * 12 /
  // 9 = 8 at size 12. With `at_points` 0 the size is fixed and the division is skipped.
  return text_size_.at_points > 0 ? pixels * font.size / text_size_.at_points : pixels;
}

std::vector<std::string> RecordingCanvas::Shapes() const {
  std::vector<std::string> shapes;
  for (const CanvasOperation& operation : log_) shapes.push_back(operation.Shape());
  return shapes;
}

CanvasOperation& RecordingCanvas::Record(const std::string& name, int x1, int y1, int x2, int y2) {
  return log_.emplace_back(CanvasOperation{name, x1, y1, x2, y2, "", pen, brush, font});
}

}  // namespace varnoka
