// The HtmlCanvas for html_canvas_test.mjs: the canvas and its pen, brush and font state, bound for
// JavaScript.

#include <emscripten/bind.h>

#include "html_canvas.h"

namespace varnoka {
namespace {

void SetPen(HtmlCanvas& canvas, Color color, bool dotted) {
  canvas.pen = {color, dotted ? PenStyle::Dot : PenStyle::Solid};
}

// A clear brush for clNone, a solid one of the colour otherwise.
void SetBrush(HtmlCanvas& canvas, Color color) {
  if (color == clNone)
    canvas.brush.style = BrushStyle::Clear;
  else
    canvas.brush.SetColor(color);
}

void SetFont(HtmlCanvas& canvas, const std::string& face, int points, Color color) {
  canvas.font = {.face = face, .size = points, .color = color};
}

// MoveTo is a member of Canvas, which is not bound itself.
void MoveTo(HtmlCanvas& canvas, int x, int y) { canvas.MoveTo(x, y); }

}  // namespace

EMSCRIPTEN_BINDINGS(html_canvas_test) {
  emscripten::class_<HtmlCanvas>("HtmlCanvas")
      .constructor<emscripten::val>()
      .function("setPen", &SetPen)
      .function("setBrush", &SetBrush)
      .function("setFont", &SetFont)
      .function("rectangle", &HtmlCanvas::Rectangle)
      .function("fillRect", &HtmlCanvas::FillRect)
      .function("ellipse", &HtmlCanvas::Ellipse)
      .function("moveTo", &MoveTo)
      .function("lineTo", &HtmlCanvas::LineTo)
      .function("textOut", &HtmlCanvas::TextOut)
      .function("textWidth", &HtmlCanvas::TextWidth)
      .function("textHeight", &HtmlCanvas::TextHeight)
      .function("unitsPerInch", &HtmlCanvas::UnitsPerInch);
}

}  // namespace varnoka
