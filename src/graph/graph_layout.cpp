/*
 * Draws pieces that graphs share: the frame, the axis texts, the value axis, the marker lines and
 * the box plot. Layout turns percentages of the frame, class slots and values into pixels. The
 * canvas's pen, brush and font carry over from one call to the next, so order matters: DrawFrame
 * comes first, because it fills the frame white and sets the font in which the labels are measured
 * and written.
 */
#include "graph/graph_layout.h"

#include <string>
#include <vector>

#include "graph/label_thinning.h"
#include "stats/class_arithmetic.h"

namespace varnoka {
namespace {

constexpr char kMeanCaption[] = "平均値";
constexpr char kMedianCaption[] = "中央値";
constexpr int kAxisFontSize = 9;
constexpr int kCaptionFontSize = 7;

struct BoundaryLabel {
  AxisLabel place;
  std::string text;
};

// The boundaries that get a label: every ClassLabelStep-th from the first, a space apart.
std::vector<BoundaryLabel> LabelledBoundaries(Canvas& canvas, const Layout& layout, const GraphRecord& para) {
  const ClassScale scale(para.class_min, para.class_width);
  std::vector<BoundaryLabel> all;
  std::vector<AxisLabel> places;
  // There is one boundary more than classes, and boundary j lies at slot j + 1, since slot 0 is
  // the axis: in a frame 400 wide with its left at 0, five classes put the first boundary at 103
  // and the last at 320.
  for (std::int32_t j = 0; j <= para.class_count; ++j) {
    std::string text = scale.BoundaryText(j);
    // Measured in the canvas's current font, which must be the same for the texts and for the
    // ticks, or the two could be thinned differently.
    places.push_back({layout.SlotX(j + 1), canvas.TextWidth(text)});
    all.push_back({places.back(), std::move(text)});
  }
  const std::int32_t step = ClassLabelStep(places, canvas.TextWidth(" "));
  std::vector<BoundaryLabel> labelled;
  for (std::size_t j = 0; j < all.size(); j += static_cast<std::size_t>(step)) labelled.push_back(all[j]);
  return labelled;
}

void DrawMarkerLine(Canvas& canvas, const Layout& layout, double offset, Color color) {
  canvas.pen.color = color;
  canvas.MoveTo(layout.X(offset), layout.AxisY());
  canvas.LineTo(layout.X(offset), layout.YAt(10));
}

void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// A "+" whose arms reach `arm` pixels from its centre.
void DrawCross(Canvas& canvas, int x, int y, int arm) {
  // Line ends count as exclusive, hence the extra pixel: arm 3 at x 50 covers 47 to 53.
  DrawLine(canvas, x - arm, y, x + arm + 1, y);
  DrawLine(canvas, x, y - arm, x, y + arm + 1);
}

}  // namespace

bool HasClassScale(const GraphRecord& para) {
  return para.class_count >= 1 && para.class_count <= kMaxGraphClasses;
}

void DrawFrame(Canvas& canvas, const GraphRect& frame) {
  canvas.brush.SetColor(clWhite);
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = clBlack;
  canvas.font.size = kAxisFontSize;
  canvas.Rectangle(frame.Left, frame.Top, frame.Left + frame.Width, frame.Top + frame.Height);
}

void DrawAxisTexts(Canvas& canvas, const Layout& layout, const GraphRecord& para, bool with_y_unit) {
  for (const BoundaryLabel& label : LabelledBoundaries(canvas, layout, para))
    canvas.TextOut(LabelLeft(label.place), layout.YAt(93), label.text);
  if (!para.x_unit.empty()) canvas.TextOut(layout.XAt(89), layout.YAt(92), "(" + para.x_unit + ")");
  if (with_y_unit && !para.y_unit.empty())
    canvas.TextOut(layout.XAt(11), layout.YAt(4), "(" + para.y_unit + ")");
}

void DrawValueAxis(Canvas& canvas, const Layout& layout, const GraphRecord& para) {
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = clBlack;
  const int axis_y = layout.ValueAxisY();
  // The line runs on to 90 % of the width, past the last class boundary at 80 %. The ticks go down
  // from 90 % to 92 % of the height, just above the labels at 93 %.
  DrawLine(canvas, layout.AxisX(), axis_y, layout.XAt(90), axis_y);
  for (const BoundaryLabel& label : LabelledBoundaries(canvas, layout, para))
    DrawLine(canvas, label.place.boundary_x, axis_y, label.place.boundary_x, layout.YAt(92));
}

bool DrawValueScale(Canvas& canvas, const Layout& layout, const GraphRect& frame, const GraphRecord& para) {
  DrawFrame(canvas, frame);
  // The frame is already drawn, so a record without a class scale leaves an empty white one.
  if (!HasClassScale(para)) return false;
  DrawAxisTexts(canvas, layout, para, false);
  DrawValueAxis(canvas, layout, para);
  return true;
}

// Both captions are placed with the half width of the mean's caption.
void DrawMarkers(Canvas& canvas, const Layout& layout, const GraphRecord& para) {
  const double mean = layout.MarkerOffset(para.mean, para);
  const double median = layout.MarkerOffset(para.median, para);
  canvas.pen.style = PenStyle::Dot;
  DrawMarkerLine(canvas, layout, mean, clRed);
  DrawMarkerLine(canvas, layout, median, clBlue);
  canvas.font.size = kCaptionFontSize;
  const int half_width = canvas.TextWidth(kMeanCaption) / 2;
  canvas.font.color = clRed;
  // The captions stand at 2 % and 7 % of the height so that a mean and a median close together do
  // not put them on one line.
  canvas.TextOut(layout.X(mean - half_width), layout.YAt(2), kMeanCaption);
  canvas.font.color = clBlue;
  canvas.TextOut(layout.X(median - half_width), layout.YAt(7), kMedianCaption);
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = clNone;
  canvas.font.color = clNone;
}

void DrawBoxInBand(Canvas& canvas, const Layout& layout, const GraphRecord& para, BoxBand band) {
  const int top = layout.YAt(band.top_percent);
  const int bottom = layout.YAt(band.bottom_percent);
  const int middle = (top + bottom) / 2;
  const int first = layout.ValueX(para.first_quartile, para);
  const int third = layout.ValueX(para.third_quartile, para);
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = clBlack;
  // The filled box comes after the whiskers and before the median line and the cross, which its
  // fill would otherwise cover.
  DrawLine(canvas, layout.ValueX(para.data_min, para), middle, first, middle);
  DrawLine(canvas, third, middle, layout.ValueX(para.data_max, para), middle);
  canvas.brush.SetColor(clSkyBlue);
  // The right and bottom edges are exclusive, so the box keeps a width of one pixel even where
  // both quartiles fall on the same x.
  canvas.Rectangle(first, top, third + 1, bottom + 1);
  const int median = layout.ValueX(para.median, para);
  DrawLine(canvas, median, top, median, bottom + 1);
  canvas.brush.SetColor(clWhite);
  if (!para.show_markers) return;
  canvas.pen.color = clRed;
  DrawCross(canvas, layout.ValueX(para.mean, para), middle, canvas.TextWidth(" "));
  canvas.pen.color = clBlack;
}

}  // namespace varnoka
