#include "graph/kihongraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "graph/label_thinning.h"
#include "platform/errors.h"
#include "stats/class_arithmetic.h"

namespace varnoka {
namespace {

constexpr char kMeanCaption[] = "平均値";
constexpr char kMedianCaption[] = "中央値";
constexpr int kAxisFontSize = 9;
constexpr int kCaptionFontSize = 7;

// Truncation toward zero, held within the int range so that absurd values still give coordinates.
int Trunc(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(std::trunc(value), double{INT_MIN}, double{INT_MAX}));
}

// The whole-number product of a percentage and a size, divided by 100.
double Percent(int percent, int size) { return static_cast<double>(std::int64_t{percent} * size) / 100; }

// The frequency scale: ticks 0, step, …, last_tick · step; the frequency `top` would reach the top
// end of the vertical axis.
struct TickScale {
  std::int32_t step;
  std::int64_t last_tick;
  double top;
};

// Positions of one drawing, all fixed fractions of the frame.
class Layout {
 public:
  Layout(const GraphRect& frame, std::int32_t classes)
      : frame_(frame),
        classes_(classes),
        axis_x_(Percent(15, frame.Width)),
        scale_width_(Percent(65, frame.Width)),
        axis_y_(Percent(90, frame.Height)) {}

  int X(double offset) const { return Trunc(frame_.Left + std::trunc(offset)); }
  int Y(double offset) const { return Trunc(frame_.Top + std::trunc(offset)); }
  int XAt(int percent) const { return X(Percent(percent, frame_.Width)); }
  int YAt(int percent) const { return Y(Percent(percent, frame_.Height)); }

  int AxisX() const { return X(axis_x_); }
  int AxisY() const { return Y(axis_y_); }

  // Slot position p: the axis at 0, class i from i to i + 1.
  int SlotX(double position) const { return X(scale_width_ * position / (classes_ + 1) + axis_x_); }

  int FrequencyY(double frequency, const TickScale& scale) const {
    return Y(axis_y_ - frequency / scale.top * frame_.Height * 80 / 100);
  }

  // Where a value falls on the class boundary scale, before truncation.
  double MarkerOffset(double value, const GraphRecord& para) const {
    return ((value - para.class_min) / ((classes_ + 1) * para.class_width) + 1.0 / (classes_ + 1)) *
               scale_width_ +
           axis_x_;
  }

 private:
  GraphRect frame_;
  std::int32_t classes_;
  double axis_x_;
  double scale_width_;
  double axis_y_;
};

bool HasClasses(const GraphRecord& para, const ClassFrequencies& counts) {
  return para.class_count >= 1 && para.class_count <= kMaxGraphClasses &&
         counts.size() > static_cast<std::size_t>(para.class_count);
}

void DrawFrameAndAxes(Canvas& canvas, const GraphRect& frame, const Layout& layout) {
  canvas.brush.SetColor(clWhite);
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = clBlack;
  canvas.font.size = kAxisFontSize;
  canvas.Rectangle(frame.Left, frame.Top, frame.Left + frame.Width, frame.Top + frame.Height);
  canvas.MoveTo(layout.AxisX(), layout.YAt(10));
  canvas.LineTo(layout.AxisX(), layout.AxisY());
  canvas.LineTo(layout.XAt(90), layout.AxisY());
}

// The class boundary values centred on their boundaries, thinned evenly so that no two touch
// (ClassLabelStep, a space apart), and the unit texts at the axis ends.
void DrawAxisTexts(Canvas& canvas, const Layout& layout, const GraphRecord& para) {
  const ClassScale scale(para.class_min, para.class_width);
  std::vector<std::string> texts;
  std::vector<AxisLabel> labels;
  for (std::int32_t j = 0; j <= para.class_count; ++j) {
    texts.push_back(scale.BoundaryText(j));
    labels.push_back({layout.SlotX(j + 1), canvas.TextWidth(texts.back())});
  }
  const std::int32_t step = ClassLabelStep(labels, canvas.TextWidth(" "));
  for (std::int32_t j = 0; j <= para.class_count; j += step)
    canvas.TextOut(LabelLeft(labels[j]), layout.YAt(93), texts[j]);
  if (!para.x_unit.empty()) canvas.TextOut(layout.XAt(89), layout.YAt(92), "(" + para.x_unit + ")");
  if (!para.y_unit.empty()) canvas.TextOut(layout.XAt(11), layout.YAt(4), "(" + para.y_unit + ")");
}

// The ticks reach one step above the largest frequency.
TickScale ScaleOf(const GraphRecord& para, const ClassFrequencies& counts) {
  RequireTickStep(para.tick_step);
  const auto classes = counts.begin() + 1;
  const std::int32_t largest = *std::max_element(classes, classes + para.class_count);
  const std::int64_t steps = Trunc(static_cast<double>(largest) / para.tick_step);
  const std::int64_t top_tick = (steps + 1) * para.tick_step;
  return {para.tick_step, steps + 1, static_cast<double>(top_tick + 2)};
}

// The label ends one space left of the axis and is centred on the tick.
void DrawTick(Canvas& canvas, const Layout& layout, std::int64_t value, int y, bool with_grid_line) {
  const std::string label = std::to_string(value);
  const int label_width = canvas.TextWidth(label + " ");
  if (with_grid_line) {
    canvas.MoveTo(layout.AxisX(), y);
    canvas.LineTo(layout.XAt(90), y);
  }
  canvas.TextOut(layout.AxisX() - label_width, y - canvas.TextHeight(label) / 2, label);
}

// Labels left of the vertical axis and dotted grey grid lines. A tick at the height of the next one
// is drawn over by it and skipped, so that a scale of many ticks draws no more of them than the
// scale has pixel rows.
void DrawTicks(Canvas& canvas, const Layout& layout, const TickScale& scale) {
  canvas.pen.style = PenStyle::Dot;
  canvas.pen.color = clMedGray;
  for (std::int64_t i = 0; i <= scale.last_tick; ++i) {
    const std::int64_t value = i * scale.step;
    const int y = layout.FrequencyY(static_cast<double>(value), scale);
    if (i < scale.last_tick && layout.FrequencyY(static_cast<double>(value + scale.step), scale) == y)
      continue;
    DrawTick(canvas, layout, value, y, i > 0);
  }
}

// Sky-blue bars outlined in black; neighbouring bars share their boundary.
void DrawBars(Canvas& canvas, const Layout& layout, const TickScale& scale, const ClassFrequencies& counts,
              std::int32_t classes) {
  canvas.pen.style = PenStyle::Solid;
  for (std::int32_t i = 1; i <= classes; ++i) {
    const int left = layout.SlotX(i);
    const int top = layout.FrequencyY(counts[i], scale);
    const int right = layout.SlotX(i + 1);
    canvas.brush.SetColor(clSkyBlue);
    canvas.FillRect(left, top, right, layout.AxisY());
    canvas.pen.color = clBlack;
    canvas.Rectangle(left, top, right, layout.AxisY());
  }
}

// A black polyline through the class midpoints, from the axis half a class before the first class
// to the axis half a class after the last, with a sky-blue disc on every vertex.
void DrawPolygon(Canvas& canvas, const Layout& layout, const TickScale& scale, const ClassFrequencies& counts,
                 std::int32_t classes) {
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = clBlack;
  canvas.brush.SetColor(clSkyBlue);
  canvas.brush.style = BrushStyle::Solid;
  const int radius = canvas.TextWidth(" ");
  std::vector<std::pair<int, int>> vertices{{layout.SlotX(0.5), layout.AxisY()}};
  for (std::int32_t i = 1; i <= classes; ++i)
    vertices.emplace_back(layout.SlotX(i + 0.5), layout.FrequencyY(counts[i], scale));
  vertices.emplace_back(layout.SlotX(classes + 1.5), layout.AxisY());

  canvas.MoveTo(vertices.front().first, vertices.front().second);
  for (auto vertex = vertices.begin() + 1; vertex != vertices.end(); ++vertex)
    canvas.LineTo(vertex->first, vertex->second);
  for (const auto& [x, y] : vertices) canvas.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void DrawMarkerLine(Canvas& canvas, const Layout& layout, double offset, Color color) {
  canvas.pen.color = color;
  canvas.MoveTo(layout.X(offset), layout.AxisY());
  canvas.LineTo(layout.X(offset), layout.YAt(10));
}

// Dotted lines at the mean and the median with their captions above the axis; both captions are
// placed with the half width of the mean's caption.
void DrawMarkers(Canvas& canvas, const Layout& layout, const GraphRecord& para) {
  const double mean = layout.MarkerOffset(para.mean, para);
  const double median = layout.MarkerOffset(para.median, para);
  canvas.pen.style = PenStyle::Dot;
  DrawMarkerLine(canvas, layout, mean, clRed);
  DrawMarkerLine(canvas, layout, median, clBlue);
  canvas.font.size = kCaptionFontSize;
  const int half_width = canvas.TextWidth(kMeanCaption) / 2;
  canvas.font.color = clRed;
  canvas.TextOut(layout.X(mean - half_width), layout.YAt(2), kMeanCaption);
  canvas.font.color = clBlue;
  canvas.TextOut(layout.X(median - half_width), layout.YAt(7), kMedianCaption);
}

using PlotDrawer = void (*)(Canvas&, const Layout&, const TickScale&, const ClassFrequencies&, std::int32_t);

// The drawing both graph kinds share, with the plot of the frequencies drawn over the grid.
void DrawGraph(Canvas& canvas, const GraphRecord& para, const GraphRect& frame,
               const ClassFrequencies& counts, PlotDrawer draw_plot) {
  const Layout layout(frame, para.class_count);
  DrawFrameAndAxes(canvas, frame, layout);
  if (!HasClasses(para, counts)) return;
  DrawAxisTexts(canvas, layout, para);
  const TickScale scale = ScaleOf(para, counts);
  DrawTicks(canvas, layout, scale);
  draw_plot(canvas, layout, scale, counts, para.class_count);
  canvas.brush.SetColor(clWhite);
  if (!para.show_markers) return;
  DrawMarkers(canvas, layout, para);
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = clNone;
  canvas.font.color = clNone;
}

}  // namespace

void RequireTickStep(std::int32_t tick_step) {
  if (tick_step < 1) throw InputError(kTickStepMessage);
}

void DrawHistogram(Canvas& canvas, const GraphRecord& para, const GraphRect& frame,
                   const ClassFrequencies& counts) {
  DrawGraph(canvas, para, frame, counts, DrawBars);
}

void DrawFrequencyPolygon(Canvas& canvas, const GraphRecord& para, const GraphRect& frame,
                          const ClassFrequencies& counts) {
  DrawGraph(canvas, para, frame, counts, DrawPolygon);
}

bool DrawBuiltGraph(Canvas& canvas, const BuiltGraph& graph, const GraphRect& frame) {
  if (graph.kind != kHistogram && graph.kind != kFrequencyPolygon) return false;
  const auto draw = graph.kind == kHistogram ? DrawHistogram : DrawFrequencyPolygon;
  draw(canvas, graph.record, frame, graph.counts);
  return true;
}

}  // namespace varnoka
