#include "html_canvas.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/drawing/text_metrics.h"
#include "core/drawing/vector_drawing.h"

namespace varnoka {
namespace {

using emscripten::val;

constexpr char kProportionalFamilies[] =
    R"(system-ui, "Hiragino Sans", "Noto Sans JP", Meiryo, "Yu Gothic", sans-serif)";
constexpr char kFixedPitchFamilies[] = R"(IPAGothic, "Noto Sans Mono CJK JP", monospace)";

int Rounded(const val& number) { return static_cast<int>(std::lround(number.as<double>())); }

}  // namespace

HtmlCanvas::HtmlCanvas(val context) : context_(std::move(context)) {
  context_.set("lineWidth", 1);
  context_.set("lineCap", val("butt"));
  context_.set("lineJoin", val("miter"));
  context_.set("lineDashOffset", 0);
  context_.set("textBaseline", val("alphabetic"));
}

void HtmlCanvas::Fill(const PixelBox& box, Color color) {
  context_.set("fillStyle", CssColor(color));
  context_.call<void>("fillRect", box.left, box.top, box.width, box.height);
}

// A dotted pen dashes at the length of one pixel step, one pixel on, one off.
void HtmlCanvas::UsePen(double step_length) {
  context_.set("strokeStyle", CssColor(pen.color));
  std::vector<double> dashes;
  if (pen.style == PenStyle::kDotLine) dashes.push_back(step_length);
  context_.call<void>("setLineDash", val::array(dashes));
}

void HtmlCanvas::UseFont() {
  const char* families = IsFixedPitchFace(font.face) ? kFixedPitchFamilies : kProportionalFamilies;
  context_.set("font", std::to_string(FontPixelSize(font, kUnitsPerInch)) + "px " + families);
}

// The font's ascent and descent, rounded each as on the Qt canvas; those of the IPA fonts at the font's
// size where the browser does not tell them.
HtmlCanvas::LineMetrics HtmlCanvas::MeasureLine() {
  const val metrics = context_.call<val>("measureText", val(""));
  const val ascent = metrics["fontBoundingBoxAscent"];
  const val descent = metrics["fontBoundingBoxDescent"];
  if (ascent.isNumber() && descent.isNumber())
    return {.ascent = Rounded(ascent), .height = Rounded(ascent) + Rounded(descent)};
  const int pixels = FontPixelSize(font, kUnitsPerInch);
  return {.ascent = FontAscent(pixels), .height = FontLineHeight(pixels)};
}

// The whole box is filled first, so that the gaps of a dotted outline take the brush colour.
void HtmlCanvas::DrawRect(int x1, int y1, int x2, int y2) {
  const PixelBox box = CoveredBox(x1, y1, x2, y2);
  if (box.IsEmpty()) return;
  if (box.IsAllOutline()) return Fill(box, pen.color);
  if (brush.style == BrushStyle::kSolidPattern) Fill(box, brush.color);
  const RectPath path = OutlinePath(box);
  UsePen(1);
  context_.call<void>("strokeRect", path.x, path.y, path.width, path.height);
}

void HtmlCanvas::FillRect(int left, int top, int right, int bottom) {
  const PixelBox box = CoveredBox(left, top, right, bottom);
  if (!box.IsEmpty()) Fill(box, brush.color);
}

void HtmlCanvas::DrawEllipse(int x1, int y1, int x2, int y2) {
  const PixelBox box = CoveredBox(x1, y1, x2, y2);
  if (box.IsEmpty()) return;
  if (box.IsAllOutline()) return Fill(box, pen.color);
  const EllipsePath path = InscribedEllipse(box);
  context_.call<void>("beginPath");
  context_.call<void>("ellipse", path.centre_x, path.centre_y, path.radius_x, path.radius_y, 0, 0,
                      2 * std::numbers::pi);
  if (brush.style == BrushStyle::kSolidPattern) {
    context_.set("fillStyle", CssColor(brush.color));
    context_.call<void>("fill");
  }
  UsePen(1);
  context_.call<void>("stroke");
}

// The gaps of a dotted line take the colour of a solid brush: the whole line is stroked in it first.
void HtmlCanvas::DrawLine(int x1, int y1, int x2, int y2) {
  if (const auto stroke = StrokeOfLine(x1, y1, x2, y2)) {
    context_.call<void>("beginPath");
    context_.call<void>("moveTo", stroke->x1, stroke->y1);
    context_.call<void>("lineTo", stroke->x2, stroke->y2);
    if (pen.style == PenStyle::kDotLine && brush.style == BrushStyle::kSolidPattern) {
      context_.set("strokeStyle", CssColor(brush.color));
      context_.call<void>("setLineDash", val::array());
      context_.call<void>("stroke");
    }
    UsePen(stroke->step_length);
    context_.call<void>("stroke");
  }
}

int HtmlCanvas::MeasureWidth(const std::string& text) {
  return Rounded(context_.call<val>("measureText", text)["width"]);
}

void HtmlCanvas::DrawText(int x, int y, const std::string& text) {
  UseFont();
  const LineMetrics line = MeasureLine();
  if (brush.style == BrushStyle::kSolidPattern)
    Fill({.left = x, .top = y, .width = MeasureWidth(text), .height = line.height}, brush.color);
  context_.set("fillStyle", CssColor(font.color));
  context_.call<void>("fillText", text, x, y + line.ascent);
}

int HtmlCanvas::TextWidth(const std::string& text) {
  UseFont();
  return MeasureWidth(text);
}

// The height of a line of the font, whatever the text.
int HtmlCanvas::TextHeight(const std::string&) {
  UseFont();
  return MeasureLine().height;
}

}  // namespace varnoka
