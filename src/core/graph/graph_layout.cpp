/*
 * Draws the parts that graphs have in common: the frame, the value axis with its labelled class
 * boundaries, the mean and median markers, box plots, series points and the legend. Layout turns
 * percentages and data values into pixels, and these functions draw there on the canvas. The
 * canvas's pen, brush and font are shared state that carries over from one call to the next, so
 * the order of calls matters: DrawValueScale comes first, since it paints the frame's white
 * ground, and a graph stops when it returns false.
 */
#include "core/graph/graph_layout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/graph/label_thinning.h"
#include "core/text/number_text.h"
#include "core/stats/class_arithmetic.h"

namespace varnoka {
namespace {

constexpr char kMeanCaption[] = "平均値";
constexpr char kMedianCaption[] = "中央値";
constexpr double kScreenUnitsPerInch = 96;
constexpr double kMaxTextScale = 4;

struct BoundaryLabel {
  AxisLabel place;
  std::string text;
};

// The table's text of boundary j. A boundary whose exact value needs more than the general format's
// 15 significant digits (a first bound far smaller than the width) is written in the general format,
// rounded as every other number is, rather than with its hundreds of digits.
std::string BoundaryLabelText(const ClassScale& scale, const GraphRecord& record, std::int32_t j) {
  const std::string_view separator = LocaleDecimalSeparator();
  std::string text = scale.BoundaryText(j);
  if (IsGeneralFormatText(text, separator)) return text;
  // Where the text does not parse, the boundary is worked out in floating point instead: class_min
  // 10, width 5 and j 3 give 25.
  return FormatGeneral(ParseFloat(text, separator).value_or(record.class_min + j * record.class_width));
}

// The boundaries that get a label: every ClassLabelStep-th from the first, a space apart.
std::vector<BoundaryLabel> LabelledBoundaries(Canvas& canvas, const Layout& layout,
                                              const GraphRecord& record) {
  const ClassScale scale(record.class_min, record.class_width);
  std::vector<BoundaryLabel> all;
  std::vector<AxisLabel> places;
  // The end is inclusive because n classes have n + 1 boundaries.
  for (std::int32_t j = 0; j <= record.class_count; ++j) {
    std::string text = BoundaryLabelText(scale, record, j);
    // The width is measured before the text is moved away on the next line, and in whichever font
    // the canvas has at the time.
    places.push_back({layout.SlotX(j + 1), canvas.TextWidth(text)});
    all.push_back({places.back(), std::move(text)});
  }
  const std::int32_t step = ClassLabelStep(places, canvas.TextWidth(" "));
  std::vector<BoundaryLabel> labelled;
  // The step must be at least 1 for the loop to end; a step of 3 over 11 boundaries keeps 0, 3, 6
  // and 9.
  for (std::size_t j = 0; j < all.size(); j += static_cast<std::size_t>(step)) labelled.push_back(all[j]);
  return labelled;
}

// Sets the colour only; the dotted style comes from DrawMarkerLines.
void DrawMarkerLine(Canvas& canvas, int x, int bottom, int top, Color color) {
  canvas.pen.color = color;
  canvas.DrawLine(x, bottom, x, top);
}

// A "+" whose arms reach `arm` pixels from its centre.
void DrawCross(Canvas& canvas, int x, int y, int arm) {
  // A line leaves out its end pixel, so the extra 1 makes both arms equal: x 10 and arm 3 paint 7
  // to 13.
  canvas.DrawLine(x - arm, y, x + arm + 1, y);
  canvas.DrawLine(x, y - arm, x, y + arm + 1);
}

// The left edge of a text `width` wide centred on x, moved no more than needed to keep the text whole
// inside the frame's outline.
int CentredTextLeft(const Layout& layout, int x, int width) {
  const GraphRect& frame = layout.Frame();
  // With a frame at 0 that is 100 wide and a text of 30, the furthest left edge is 69, and the
  // text ends at 98, just short of the outline at 99. The max keeps the upper bound from falling
  // below the lower one when the text is wider than the frame, which std::clamp does not allow.
  const int right = std::max(frame.left + frame.width - 1 - width, frame.left + 1);
  return std::clamp(x - width / 2, frame.left + 1, right);
}

}  // namespace

// The tighter of the two directions decides: a frame twice the designed width and three times the
// designed height gives 2. The result stays from 1 to kMaxTextScale, so small frames do not shrink
// the text. A resolution of zero or less gives 1 and avoids the division.
double TextScale(const GraphRect& frame, int units_per_inch) {
  if (units_per_inch <= 0) return 1;
  const double inches_to_units = kScreenUnitsPerInch / units_per_inch;
  const double scale = std::min(frame.width * inches_to_units / kDesignedGraphWidth,
                                frame.height * inches_to_units / kDesignedGraphHeight);
  return std::clamp(scale, 1.0, kMaxTextScale);
}

bool HasClassScale(const GraphRecord& record) {
  return record.class_count >= 1 && record.class_count <= kMaxClassCount;
}

// Also sets the pen, brush and axis font that the axis drawing after it relies on.
void DrawFrame(Canvas& canvas, const Layout& layout) {
  const GraphRect& frame = layout.Frame();
  canvas.brush.SetColor(kWhite);
  canvas.pen.style = PenStyle::kSolidLine;
  canvas.pen.color = kBlack;
  UseAxisFont(canvas, layout);
  canvas.DrawRect(frame.left, frame.top, frame.left + frame.width, frame.top + frame.height);
}

void UseAxisFont(Canvas& canvas, const Layout& layout) { canvas.font.size = layout.Points(kAxisFontSize); }

void UseCaptionFont(Canvas& canvas, const Layout& layout) {
  canvas.font.size = layout.Points(kCaptionFontSize);
}

void DrawAxisTexts(Canvas& canvas, const Layout& layout, const GraphRecord& record, bool with_y_unit) {
  for (const BoundaryLabel& label : LabelledBoundaries(canvas, layout, record))
    canvas.DrawText(LabelLeft(label.place), layout.YAt(93), label.text);
  if (!record.x_unit.empty()) canvas.DrawText(layout.XAt(89), layout.YAt(92), "(" + record.x_unit + ")");
  if (with_y_unit && !record.y_unit.empty())
    canvas.DrawText(layout.XAt(11), layout.YAbovePlot(6), "(" + record.y_unit + ")");
}

void DrawValueAxis(Canvas& canvas, const Layout& layout, const GraphRecord& record) {
  DrawNumberLine(canvas, layout, record, layout.ValueAxisY());
}

void DrawNumberLine(Canvas& canvas, const Layout& layout, const GraphRecord& record, int y) {
  canvas.pen.style = PenStyle::kSolidLine;
  canvas.pen.color = kBlack;
  canvas.DrawLine(layout.AxisX(), y, layout.XAt(90), y);
  // Measured at the value axis, so that a number line at another height gets ticks of the same
  // length.
  const int tick_length = layout.YAt(92) - layout.ValueAxisY();
  for (const BoundaryLabel& label : LabelledBoundaries(canvas, layout, record))
    canvas.DrawLine(label.place.boundary_x, y, label.place.boundary_x, y + tick_length);
}

// The frame is drawn even when the class count is out of range; the result then tells the caller
// to draw nothing more. The frame precedes the texts because its fill would cover them and because
// it sets the font they are measured in.
bool DrawValueScale(Canvas& canvas, const Layout& layout, const GraphRecord& record) {
  DrawFrame(canvas, layout);
  if (!HasClassScale(record)) return false;
  DrawAxisTexts(canvas, layout, record, false);
  DrawValueAxis(canvas, layout, record);
  return true;
}

// Leaves the pen dotted and blue; DrawMarkerCaptions, called after the last marker lines, sets it
// back to solid. Where mean and median fall on the same x, the median's line is drawn over the
// mean's.
void DrawMarkerLines(Canvas& canvas, const Layout& layout, const GraphRecord& record, int bottom, int top) {
  canvas.pen.style = PenStyle::kDotLine;
  DrawMarkerLine(canvas, layout.ValueX(record.mean, record), bottom, top, kRed);
  DrawMarkerLine(canvas, layout.ValueX(record.median, record), bottom, top, kBlue);
}

void DrawMarkers(Canvas& canvas, const Layout& layout, const GraphRecord& record) {
  DrawMarkerLines(canvas, layout, record, layout.AxisY(), layout.PlotTopY());
  DrawMarkerCaptions(canvas, layout, record);
}

// Both captions are placed with the width of the mean's caption.
void DrawMarkerCaptions(Canvas& canvas, const Layout& layout, const GraphRecord& record) {
  UseCaptionFont(canvas, layout);
  const int width = canvas.TextWidth(kMeanCaption);
  canvas.font.color = kRed;
  // The two captions stand at different heights, so that they remain apart when mean and median
  // are close.
  canvas.DrawText(CentredTextLeft(layout, layout.ValueX(record.mean, record), width), layout.YAbovePlot(8),
                  kMeanCaption);
  canvas.font.color = kBlue;
  canvas.DrawText(CentredTextLeft(layout, layout.ValueX(record.median, record), width), layout.YAbovePlot(3),
                  kMedianCaption);
  canvas.pen.style = PenStyle::kSolidLine;
  canvas.pen.color = kNoColor;
  canvas.font.color = kNoColor;
}

void DrawBoxInBand(Canvas& canvas, const Layout& layout, const GraphRecord& record, BoxBand band,
                   const SeriesStyle& style) {
  const int top = layout.YAt(band.top_percent);
  const int bottom = layout.YAt(band.bottom_percent);
  const int middle = (top + bottom) / 2;
  const int first = layout.ValueX(record.first_quartile, record);
  const int third = layout.ValueX(record.third_quartile, record);
  canvas.pen.style = PenStyle::kSolidLine;
  canvas.pen.color = style.line;
  // The whiskers come before the box, whose fill and border then cover their inner ends; the
  // median line comes after it, or the fill would hide it.
  canvas.DrawLine(layout.ValueX(record.data_min, record), middle, first, middle);
  canvas.DrawLine(third, middle, layout.ValueX(record.data_max, record), middle);
  canvas.brush.SetColor(style.fill);
  // The right and bottom edges are exclusive, hence the extra 1: quartiles at 40 and 80 paint
  // columns 40 to 80, and equal quartiles still leave a box one pixel wide.
  canvas.DrawRect(first, top, third + 1, bottom + 1);
  const int median = layout.ValueX(record.median, record);
  canvas.DrawLine(median, top, median, bottom + 1);
  canvas.brush.SetColor(kWhite);
  if (record.show_markers) {
    canvas.pen.color = kRed;
    const int arm = canvas.TextWidth(" ");
    // The margin passed to ValueX is the cross's reach plus one pixel, to keep its arms inside the
    // frame near the ends of the scale.
    DrawCross(canvas, layout.ValueX(record.mean, record, arm + 1), middle, arm);
  }
  canvas.pen.color = kBlack;
}

// The record must hold a comparison, as record.compared is dereferenced unchecked.
void DrawComparedBoxes(Canvas& canvas, const Layout& layout, const GraphRecord& record,
                       std::span<const BoxBand, 2> bands) {
  DrawBoxInBand(canvas, layout, record, bands[0], kFirstSeries);
  DrawBoxInBand(canvas, layout, record.compared->record, bands[1], kComparedSeries);
}

// Leaves the brush in the series' fill colour, so a caller that goes on to draw text sets it back
// to white, as DrawLegend does.
void DrawPoint(Canvas& canvas, const SeriesStyle& style, int x, int y, int radius) {
  canvas.pen.style = PenStyle::kSolidLine;
  canvas.pen.color = style.line;
  canvas.brush.SetColor(style.fill);
  if (style.point == PointShape::kDisc)
    canvas.DrawEllipse(x - radius, y - radius, x + radius, y + radius);
  else
    canvas.DrawRect(x - radius, y - radius, x + radius, y + radius);
}

// Each entry is a line as long as two points with the point on its middle, a space, and the name; the
// entries are two spaces apart and the second ends a space inside the frame's right edge.
void DrawLegend(Canvas& canvas, const Layout& layout, const ComparedGraph& compared) {
  // The font is set before any measuring, so that the widths match the names as DrawCaption draws
  // them.
  UseCaptionFont(canvas, layout);
  const int space = canvas.TextWidth(" ");
  const int key_width = 4 * space;
  const auto entry_width = [&](const std::string& name) {
    return key_width + space + canvas.TextWidth(name);
  };
  const std::pair<const SeriesStyle&, const std::string&> entries[] = {{kFirstSeries, compared.first_name},
                                                                       {kComparedSeries, compared.name}};
  // With a space of 4 and names 40 and 30 wide, the entries take 60 and 50 and the whole 60 + 8 +
  // 50 + 4 = 122. If the right edge is 500, the first entry starts at 378 and the second at 446,
  // ending at 496.
  const int width = entry_width(compared.first_name) + 2 * space + entry_width(compared.name) + space;
  // Names too long for the frame start a space inside its left edge and run on to the right.
  int x = std::max(layout.XAt(100) - width, layout.XAt(0) + space);
  const int top = layout.YAt(1);
  const int middle = top + canvas.TextHeight(compared.name) / 2;
  for (const auto& [style, name] : entries) {
    canvas.pen.color = style.line;
    canvas.DrawLine(x, middle, x + key_width, middle);
    DrawPoint(canvas, style, x + key_width / 2, middle, space / 2 + 1);
    canvas.brush.SetColor(kWhite);
    DrawCaption(canvas, layout, x + key_width + space, top, name);
    x += entry_width(name) + 2 * space;
  }
  canvas.pen.color = kBlack;
}

// Sets the font size itself, but a caller that measures the text beforehand must call
// UseCaptionFont first.
void DrawCaption(Canvas& canvas, const Layout& layout, int x, int y, const std::string& text) {
  UseCaptionFont(canvas, layout);
  canvas.DrawText(x, y, text);
}

}  // namespace varnoka
