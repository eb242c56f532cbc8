#include "core/drawing/svg_canvas.h"

#include <fmt/format.h>

#include "core/drawing/text_metrics.h"
#include "core/drawing/vector_drawing.h"

namespace varnoka {
namespace {

// The faces the Qt canvas draws with first, then those of other systems.
constexpr char kProportionalFamilies[] =
    "IPAPGothic, IPAexGothic, 'Hiragino Sans', 'Noto Sans JP', Meiryo, 'Yu Gothic', sans-serif";
constexpr char kFixedPitchFamilies[] = "IPAGothic, 'Noto Sans Mono CJK JP', monospace";

std::string FilledRect(const PixelBox& box, Color color) {
  return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", box.left, box.top,
                     box.width, box.height, CssColor(color));
}

// XML 1.0 holds no control character but tab, line feed and carriage return, and neither U+FFFE nor
// U+FFFF. A malformed byte, read as U+FFFD, is written as a whole U+FFFD.
bool IsWrittenAsItIs(char32_t code) {
  if (code == kReplacementCharacter || code == 0xFFFE || code == 0xFFFF) return false;
  return code >= 0x20 || code == '\t' || code == '\n' || code == '\r';
}

}  // namespace

std::string EscapedXmlText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = CharacterAt(text, at);
    switch (character.code) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += IsWrittenAsItIs(character.code) ? text.substr(at, character.length) : "\uFFFD";
    }
    at += character.length;
  }
  return escaped;
}

SvgCanvas::SvgCanvas(int width, int height) : width_(width), height_(height) {
  Add(FilledRect({.width = width, .height = height}, kWhite));
}

int SvgCanvas::FontPixels() const { return FontPixelSize(font, kUnitsPerInch); }

// A dotted pen dashes at the length of one pixel step, one pixel on, one off.
std::string SvgCanvas::PenStroke(double step_length) const {
  std::string stroke = fmt::format(R"(stroke="{}")", CssColor(pen.color));
  if (pen.style == PenStyle::kDotLine) stroke += fmt::format(R"( stroke-dasharray="{}")", step_length);
  return stroke;
}

void SvgCanvas::Add(std::string_view element) {
  elements_ += element;
  elements_ += '\n';
}

// The whole box is filled first, so that the gaps of a dotted outline take the brush colour.
void SvgCanvas::DrawRect(int x1, int y1, int x2, int y2) {
  const PixelBox box = CoveredBox(x1, y1, x2, y2);
  if (box.IsEmpty()) return;
  if (box.IsAllOutline()) return Add(FilledRect(box, pen.color));
  if (brush.style == BrushStyle::kSolidPattern) Add(FilledRect(box, brush.color));
  const RectPath path = OutlinePath(box);
  Add(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" {}/>)", path.x, path.y,
                  path.width, path.height, PenStroke(1)));
}

void SvgCanvas::FillRect(int left, int top, int right, int bottom) {
  const PixelBox box = CoveredBox(left, top, right, bottom);
  if (!box.IsEmpty()) Add(FilledRect(box, brush.color));
}

void SvgCanvas::DrawEllipse(int x1, int y1, int x2, int y2) {
  const PixelBox box = CoveredBox(x1, y1, x2, y2);
  if (box.IsEmpty()) return;
  if (box.IsAllOutline()) return Add(FilledRect(box, pen.color));
  const EllipsePath path = InscribedEllipse(box);
  const std::string fill = brush.style == BrushStyle::kSolidPattern ? CssColor(brush.color) : "none";
  Add(fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" {}/>)", path.centre_x, path.centre_y,
                  path.radius_x, path.radius_y, fill, PenStroke(1)));
}

// The gaps of a dotted line take the colour of a solid brush: the whole line is drawn in it below.
void SvgCanvas::DrawLine(int x1, int y1, int x2, int y2) {
  if (const auto stroke = StrokeOfLine(x1, y1, x2, y2)) {
    const auto line = [&](const std::string& stroke_attributes) {
      Add(fmt::format(R"(<line x1="{}" y1="{}" x2="{}" y2="{}" {}/>)", stroke->x1, stroke->y1, stroke->x2,
                      stroke->y2, stroke_attributes));
    };
    if (pen.style == PenStyle::kDotLine && brush.style == BrushStyle::kSolidPattern)
      line(fmt::format(R"(stroke="{}")", CssColor(brush.color)));
    line(PenStroke(stroke->step_length));
  }
}

void SvgCanvas::DrawText(int x, int y, const std::string& text) {
  if (brush.style == BrushStyle::kSolidPattern)
    Add(FilledRect({.left = x, .top = y, .width = TextWidth(text), .height = TextHeight(text)}, brush.color));
  const int pixels = FontPixels();
  const std::string family =
      IsFixedPitchFace(font.face) ? fmt::format(R"( font-family="{}")", kFixedPitchFamilies) : "";
  Add(fmt::format(R"(<text x="{}" y="{}"{} font-size="{}" fill="{}">{}</text>)", x, y + FontAscent(pixels),
                  family, pixels, CssColor(font.color), EscapedXmlText(text)));
}

int SvgCanvas::TextWidth(const std::string& text) {
  return EstimatedTextWidth(font.face, FontPixels(), text);
}

// The height of a line of the font, whatever the text.
int SvgCanvas::TextHeight(const std::string&) { return FontLineHeight(FontPixels()); }

// Texts are in the proportional faces unless they say otherwise, and keep their spaces (xml:space) as
// the canvas measured them.
std::string SvgCanvas::Svg() const {
  return fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"{2}\" xml:space=\"preserve\">\n{3}</svg>\n",
      width_, height_, kProportionalFamilies, elements_);
}

}  // namespace varnoka
