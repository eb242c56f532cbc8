// The HtmlCanvas for html_canvas_test.mjs: the canvas and its pen, brush and font state, bound for
// JavaScript.

#include <emscripten/bind.h>

#include "html_canvas.h"

namespace varnoka {
namespace {

void SetPen(HtmlCanvas& canvas, Color color, bool dotted) {
  canvas.pen = {color, dotted ? PenStyle::kDotLine : PenStyle::kSolidLine};
}

// No brush for kNoColor, a solid one of the colour otherwise.
void SetBrush(HtmlCanvas& canvas, Color color) {
  if (color == kNoColor)
    canvas.brush.style = BrushStyle::kNoBrush;
  else
    canvas.brush.SetColor(color);
}

void SetFont(HtmlCanvas& canvas, const std::string& face, int points, Color color) {
  canvas.font = {.face = face, .size = points, .color = color};
}

}  // namespace

EMSCRIPTEN_BINDINGS(html_canvas_test) {
  emscripten::class_<HtmlCanvas>("HtmlCanvas")
      .constructor<emscripten::val>()
      .function("setPen", &SetPen)
      .function("setBrush", &SetBrush)
      .function("setFont", &SetFont)
      .function("drawRect", &HtmlCanvas::DrawRect)
      .function("fillRect", &HtmlCanvas::FillRect)
      .function("drawEllipse", &HtmlCanvas::DrawEllipse)
      .function("drawLine", &HtmlCanvas::DrawLine)
      .function("drawText", &HtmlCanvas::DrawText)
      .function("textWidth", &HtmlCanvas::TextWidth)
      .function("textHeight", &HtmlCanvas::TextHeight)
      .function("unitsPerInch", &HtmlCanvas::UnitsPerInch);
}

}  // namespace varnoka
