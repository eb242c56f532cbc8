#include "core/graph/graph_renderers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "core/graph/box_plot.h"
#include "core/graph/dot_plot.h"
#include "core/graph/graph_layout.h"
#include "core/graph/label_thinning.h"
#include "core/text/errors.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

// The vertical scale: ticks 0, step, …, last_tick · step, written with `places` decimals; the
// height `top` would reach the top end of the vertical axis.
struct TickScale {
  double step;
  std::int64_t last_tick;
  double top;
  std::int64_t step_units = 1;  // the step in units of the last decimal place written
  int places = 0;
};

bool HasClasses(const GraphRecord& record, const ClassFrequencies& counts) {
  return HasClassScale(record) && counts.size() > static_cast<std::size_t>(record.class_count);
}

// A tick of the vertical axis: its height on the scale and its label.
struct Tick {
  double height;
  std::string label;
};

void DrawFrameAndAxes(Canvas& canvas, const Layout& layout) {
  DrawFrame(canvas, layout);
  const Point axes[]{{layout.AxisX(), layout.PlotTopY()},
                     {layout.AxisX(), layout.AxisY()},
                     {layout.XAt(90), layout.AxisY()}};
  canvas.DrawPolyline(axes);
}

// The plotted height of each class (element 0 unused): its frequency.
std::vector<double> FrequencyHeights(const GraphRecord& record, const ClassFrequencies& counts) {
  return {counts.begin(), counts.begin() + record.class_count + 1};
}

double LargestHeight(std::span<const double> heights) {
  return *std::max_element(heights.begin() + 1, heights.end());
}

// The ticks reach one step above the largest frequency; no scale for a tick step below 1.
std::optional<TickScale> ScaleOf(const GraphRecord& record, std::span<const double> heights) {
  if (record.tick_step < 1) return std::nullopt;
  const std::int64_t steps = TruncateToInt(LargestHeight(heights) / record.tick_step);
  const std::int64_t top_tick = (steps + 1) * record.tick_step;
  return TickScale{.step = static_cast<double>(record.tick_step),
                   .last_tick = steps + 1,
                   .top = static_cast<double>(top_tick + 2),
                   .step_units = record.tick_step};
}

// The relative frequencies of the classes in the form's unit (percent or a fraction of 1); all 0
// without a data count.
std::vector<double> RelativeHeights(const GraphRecord& record, const ClassFrequencies& counts) {
  const double unit = record.relative_form.percent ? 100 : 1;
  std::vector<double> heights = FrequencyHeights(record, counts);
  for (double& height : heights) height = record.data_count > 0 ? height * unit / record.data_count : 0;
  return heights;
}

// The step 1, 2 or 5 × 10^k, the least at which the ticks from 0 to one step above `largest` are at
// most 8, so that 4 to 8 are labelled. All-zero frequencies are scaled as for one value.
std::optional<TickScale> RelativeScaleOf(const GraphRecord& record, std::span<const double> heights) {
  const double unit = record.relative_form.percent ? 100 : 1;
  const double largest = std::max(LargestHeight(heights), unit / std::max(record.data_count, 1));
  constexpr std::int64_t kMantissas[] = {1, 2, 5};
  constexpr double kRounding = 1 + 1e-9;  // 0.3 / 0.1 counts as 3 steps
  int exponent = static_cast<int>(std::floor(std::log10(largest))) - 2;
  for (;; ++exponent) {
    for (const std::int64_t mantissa : kMantissas) {
      const double step = mantissa * std::pow(10.0, exponent);
      const auto steps = static_cast<std::int64_t>(std::floor(largest / step * kRounding));
      if (steps > 6) continue;
      const int places =
          std::max(-exponent, record.relative_form.percent ? 0 : record.relative_form.decimal_places);
      return TickScale{
          .step = step,
          .last_tick = steps + 1,
          .top = (steps + 1.4) * step,
          .step_units = mantissa * static_cast<std::int64_t>(std::pow(10.0, exponent + places) + 0.5),
          .places = places};
    }
  }
}

// The label ends one space left of the axis and is centred on the tick.
void DrawTick(Canvas& canvas, const Layout& layout, const std::string& label, int y, bool with_grid_line) {
  const int label_width = canvas.TextWidth(label + " ");
  if (with_grid_line) canvas.DrawLine(layout.AxisX(), y, layout.XAt(90), y);
  canvas.DrawText(layout.AxisX() - label_width, y - canvas.TextHeight(label) / 2, label);
}

// Every how many ticks one is drawn: 1, or the least of 2, 5, 10, 20, 50, … at which the labels stand
// a text height apart, so that a small tick step over large frequencies (a million values) still
// reads. Every tick drawn stays a multiple of the step.
std::int64_t TickThinning(Canvas& canvas, const Layout& layout, const TickScale& scale) {
  const double tick_spacing = layout.PlotHeight() * scale.step / scale.top;
  const int label_height = canvas.TextHeight("0");
  std::int64_t every = 1;
  while (every < scale.last_tick && tick_spacing * static_cast<double>(every) < label_height)
    every = NextLabelStep(every);
  return every;
}

// The ticks TickThinning keeps, in the axis font.
std::vector<Tick> TicksToDraw(Canvas& canvas, const Layout& layout, const TickScale& scale) {
  const std::int64_t every = TickThinning(canvas, layout, scale);
  std::vector<Tick> ticks;
  for (std::int64_t i = 0; i <= scale.last_tick; i += every)
    ticks.push_back({static_cast<double>(i) * scale.step, FormatScaled(i * scale.step_units, scale.places)});
  return ticks;
}

// The room left of the vertical axis that its widest label needs, with a space on either side.
int RoomForTickLabels(Canvas& canvas, const std::vector<Tick>& ticks) {
  int room = 0;
  for (const Tick& tick : ticks) room = std::max(room, canvas.TextWidth(" " + tick.label + " "));
  return room;
}

// Labels left of the vertical axis and dotted grey grid lines above the first tick.
void DrawTicks(Canvas& canvas, const Layout& layout, const TickScale& scale, const std::vector<Tick>& ticks) {
  canvas.pen.style = PenStyle::kDotLine;
  canvas.pen.color = kMediumGray;
  for (const Tick& tick : ticks)
    DrawTick(canvas, layout, tick.label, layout.HeightY(tick.height, scale.top), tick.height > 0);
}

// Sky-blue bars outlined in black; neighbouring bars share their boundary. Bars are the first set's
// alone, so the style is not used.
void DrawBars(Canvas& canvas, const Layout& layout, const TickScale& scale, std::span<const double> heights,
              const SeriesStyle&) {
  canvas.pen.style = PenStyle::kSolidLine;
  const auto classes = static_cast<std::int32_t>(heights.size()) - 1;
  for (std::int32_t i = 1; i <= classes; ++i) {
    const int left = layout.SlotX(i);
    const int top = layout.HeightY(heights[i], scale.top);
    const int right = layout.SlotX(i + 1);
    canvas.brush.SetColor(kSkyBlue);
    canvas.FillRect(left, top, right, layout.AxisY());
    canvas.pen.color = kBlack;
    canvas.DrawRect(left, top, right, layout.AxisY());
  }
}

// A polyline in the style's colour through the class midpoints, from the axis half a class before the
// first class to the axis half a class after the last, with the style's point on every vertex.
void DrawPolygon(Canvas& canvas, const Layout& layout, const TickScale& scale,
                 std::span<const double> heights, const SeriesStyle& style) {
  canvas.pen.style = PenStyle::kSolidLine;
  canvas.pen.color = style.line;
  canvas.brush.SetColor(style.fill);
  const int radius = canvas.TextWidth(" ");
  const auto classes = static_cast<std::int32_t>(heights.size()) - 1;
  std::vector<Point> vertices{{layout.SlotX(0.5), layout.AxisY()}};
  for (std::int32_t i = 1; i <= classes; ++i)
    vertices.push_back({layout.SlotX(i + 0.5), layout.HeightY(heights[i], scale.top)});
  vertices.push_back({layout.SlotX(classes + 1.5), layout.AxisY()});

  canvas.DrawPolyline(vertices);
  for (const Point& vertex : vertices) DrawPoint(canvas, style, vertex.x, vertex.y, radius);
}

using PlotDrawer = void (*)(Canvas&, const Layout&, const TickScale&, std::span<const double>,
                            const SeriesStyle&);
using HeightsOf = std::vector<double> (*)(const GraphRecord&, const ClassFrequencies&);
using ScaleMaker = std::optional<TickScale> (*)(const GraphRecord&, std::span<const double>);

// How one kind of frequency graph plots: the heights of its classes, their scale, the plot, and whether a
// compared set is plotted too.
struct FrequencyPlot {
  HeightsOf heights;
  ScaleMaker scale;
  PlotDrawer draw;
  bool plots_compared;
};

constexpr FrequencyPlot kHistogramPlot{FrequencyHeights, ScaleOf, DrawBars, false};
constexpr FrequencyPlot kPolygonPlot{FrequencyHeights, ScaleOf, DrawPolygon, true};
constexpr FrequencyPlot kRelativePolygonPlot{RelativeHeights, RelativeScaleOf, DrawPolygon, true};

// The class heights of the first set and, when the plot shows it, the compared set's; the scale fits the
// higher of each class's two.
struct PlottedHeights {
  std::vector<double> first;
  std::vector<double> compared;

  std::vector<double> Highest() const {
    std::vector<double> highest = first;
    for (std::size_t i = 0; i < compared.size() && i < highest.size(); ++i)
      highest[i] = std::max(highest[i], compared[i]);
    return highest;
  }
};

PlottedHeights HeightsToPlot(const GraphRecord& record, const ClassFrequencies& counts,
                             const FrequencyPlot& plot) {
  PlottedHeights heights{.first = plot.heights(record, counts), .compared = {}};
  const ComparedGraph* compared = record.compared.get();
  if (plot.plots_compared && compared && HasClasses(compared->record, compared->counts))
    heights.compared = plot.heights(compared->record, compared->counts);
  return heights;
}

// The box plot under the graph on the same value scale: one, or the two of a comparison.
void DrawBoxesUnderGraph(Canvas& canvas, const Layout& layout, const GraphRecord& record) {
  DrawValueAxis(canvas, layout, record);
  if (record.compared)
    DrawComparedBoxes(canvas, layout, record, kComparedBoxPlotBandsUnderGraph);
  else
    DrawBoxInBand(canvas, layout, record, kBoxPlotBandUnderGraph);
}

// The drawing every frequency graph shares, with the plot drawn over the grid and, when asked for,
// the box plot under it on the same value scale. The vertical axis moves right as far as its widest
// label needs. A legend names the sets whenever both are drawn. A tick step below 1 raises InputError
// once the frame, the axes and their texts are drawn.
void DrawGraph(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
               const ClassFrequencies& counts, const FrequencyPlot& plot) {
  const bool with_legend = record.compared && (plot.plots_compared || record.show_boxplot);
  const Layout designed(frame, canvas.UnitsPerInch(), record.class_count, record.show_boxplot, with_legend);
  if (!HasClasses(record, counts)) return DrawFrameAndAxes(canvas, designed);
  UseAxisFont(canvas, designed);
  const PlottedHeights heights = HeightsToPlot(record, counts, plot);
  const std::optional<TickScale> scale = plot.scale(record, heights.Highest());
  const std::vector<Tick> ticks = scale ? TicksToDraw(canvas, designed, *scale) : std::vector<Tick>{};
  const Layout layout = designed.WithRoomLeftOfAxis(RoomForTickLabels(canvas, ticks));
  DrawFrameAndAxes(canvas, layout);
  DrawAxisTexts(canvas, layout, record);
  if (!scale) throw InputError(kTickStepMessage);
  DrawTicks(canvas, layout, *scale, ticks);
  plot.draw(canvas, layout, *scale, heights.first, kFirstSeries);
  if (!heights.compared.empty()) plot.draw(canvas, layout, *scale, heights.compared, kComparedSeries);
  if (record.show_boxplot) DrawBoxesUnderGraph(canvas, layout, record);
  if (with_legend) DrawLegend(canvas, layout, *record.compared);
  canvas.brush.SetColor(kWhite);
  if (record.show_markers) DrawMarkers(canvas, layout, record);
}

}  // namespace

void RequireTickStep(std::int32_t tick_step) {
  if (tick_step < 1) throw InputError(kTickStepMessage);
}

void DrawHistogram(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
                   const ClassFrequencies& counts) {
  DrawGraph(canvas, record, frame, counts, kHistogramPlot);
}

void DrawFrequencyPolygon(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
                          const ClassFrequencies& counts) {
  DrawGraph(canvas, record, frame, counts, kPolygonPlot);
}

// The vertical axis's unit is "%" in percent; a decimal relative frequency has none.
void DrawRelativeFrequencyPolygon(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
                                  const ClassFrequencies& counts) {
  GraphRecord relative = record;
  relative.y_unit = record.relative_form.percent ? std::string("%") : std::string();
  DrawGraph(canvas, relative, frame, counts, kRelativePolygonPlot);
}

std::optional<GraphKind> GraphKindNumbered(int number) {
  if (number < 0 || number >= kGraphKindCount) return std::nullopt;
  return kGraphKinds[number];
}

std::string GraphKindName(GraphKind kind) {
  constexpr const char* kNames[kGraphKindCount] = {"ヒストグラム", "度数多角形", "相対度数多角形", "箱ひげ図",
                                                   "ドットプロット"};
  return GraphKindNumbered(kind) ? kNames[kind] : "";
}

bool DrawBuiltGraph(Canvas& canvas, const BuiltGraph& graph, const GraphRect& frame) {
  using Renderer = void (*)(Canvas&, const GraphRecord&, const GraphRect&, const ClassFrequencies&);
  constexpr Renderer kRenderers[kGraphKindCount] = {DrawHistogram, DrawFrequencyPolygon,
                                                    DrawRelativeFrequencyPolygon, DrawBoxPlot, DrawDotPlot};
  if (graph.kind < 0 || graph.kind >= kGraphKindCount) return false;
  kRenderers[graph.kind](canvas, graph.record, frame, graph.counts);
  return true;
}

}  // namespace varnoka
