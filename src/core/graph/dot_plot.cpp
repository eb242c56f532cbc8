#include "core/graph/dot_plot.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/graph/graph_layout.h"

namespace varnoka {
namespace {

// Below this diameter a dot no longer reads as one.
constexpr int kMinDotDiameter = 3;

// The note in a row whose dots cannot be stacked within its height even at the smallest size.
constexpr const char* kTooManyDotsLines[] = {"データが多すぎてドットプロットをかけません。",
                                             "ヒストグラムを使ってください。"};

struct DotColumn {
  int x = 0;
  std::int64_t dots = 0;
};

// One row of dots: the record of its set, and its stacks rising from `base` within `height` pixels.
struct DotRow {
  const GraphRecord& record;
  int base = 0;
  double height = 0;
  const SeriesStyle& style;
};

// The stacks of dots `diameter` pixels wide, left to right. A stack stands at the x of its least value
// and holds every value less than a diameter right of it, so that no two stacks come closer than a
// diameter. Dots stay whole inside the frame. A value's x never decreases with the value, so each
// stack's run of sorted values is found by binary search: the cost grows with the stacks, not with the
// values.
std::vector<DotColumn> DotColumns(const GraphRecord& record, const Layout& layout, int diameter) {
  if (!record.sorted_values) return {};
  const std::span<const double> sorted = *record.sorted_values;
  const auto x_of = [&](double value) { return layout.ValueX(value, record, diameter / 2); };
  std::vector<DotColumn> columns;
  for (auto run = sorted.begin(); run != sorted.end();) {
    const int x = x_of(*run);
    const auto end =
        std::partition_point(run, sorted.end(), [&](double value) { return x_of(value) < x + diameter; });
    columns.push_back({x, end - run});
    run = end;
  }
  return columns;
}

bool Fits(const DotRow& row, const Layout& layout, int diameter) {
  for (const DotColumn& column : DotColumns(row.record, layout, diameter))
    if (static_cast<double>(column.dots) * diameter > row.height) return false;
  return true;
}

// The dots of a row, or its note, after the rows are planned: one diameter for every row that can hold
// its dots, so that the rows of a comparison read alike.
struct DotPlan {
  int diameter = kMinDotDiameter;
  std::vector<bool> crowded;
};

// The largest diameter from the polygon's disc down to half of it (kMinDotDiameter at least) at which
// every row that can be drawn fits; a row that does not fit even at the smallest is crowded.
DotPlan PlanRows(Canvas& canvas, const Layout& layout, std::span<const DotRow> rows) {
  UseAxisFont(canvas, layout);
  const int designed = std::max(2 * canvas.TextWidth(" "), kMinDotDiameter);
  const int smallest = std::max(designed / 2, kMinDotDiameter);
  DotPlan plan{.diameter = designed, .crowded = {}};
  for (const DotRow& row : rows) plan.crowded.push_back(!Fits(row, layout, smallest));
  const auto all_fit = [&](int diameter) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!plan.crowded[i] && !Fits(rows[i], layout, diameter)) return false;
    return true;
  };
  while (plan.diameter > smallest && !all_fit(plan.diameter)) --plan.diameter;
  return plan;
}

// Dot k of a stack (from 1 at the base) fills the diameter above base − (k − 1) · diameter.
void DrawDots(Canvas& canvas, const Layout& layout, const DotRow& row, int diameter) {
  canvas.pen.style = PenStyle::kSolidLine;
  canvas.pen.color = row.style.line;
  canvas.brush.SetColor(row.style.fill);
  for (const DotColumn& column : DotColumns(row.record, layout, diameter)) {
    const int left = column.x - diameter / 2;
    for (std::int64_t k = 1; k <= column.dots; ++k) {
      const int top = row.base - static_cast<int>(k) * diameter;
      canvas.DrawEllipse(left, top, left + diameter, top + diameter);
    }
  }
}

void DrawPlannedDots(Canvas& canvas, const Layout& layout, std::span<const DotRow> rows,
                     const DotPlan& plan) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!plan.crowded[i]) DrawDots(canvas, layout, rows[i], plan.diameter);
  canvas.brush.SetColor(kWhite);
}

// The note centred in the plot over the row, each line on a white ground over any marker line.
void DrawTooManyDotsNote(Canvas& canvas, const Layout& layout, const DotRow& row) {
  UseCaptionFont(canvas, layout);
  canvas.brush.SetColor(kWhite);
  const int line_height = canvas.TextHeight(kTooManyDotsLines[0]);
  int y = row.base - TruncateToInt(row.height / 2) - line_height;
  for (const char* line : kTooManyDotsLines) {
    const int left = (layout.AxisX() + layout.XAt(90) - canvas.TextWidth(line)) / 2;
    canvas.DrawText(std::max(left, layout.XAt(0) + 1), y, line);
    y += line_height;
  }
}

void DrawNotes(Canvas& canvas, const Layout& layout, std::span<const DotRow> rows, const DotPlan& plan) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (plan.crowded[i]) DrawTooManyDotsNote(canvas, layout, rows[i]);
}

void DrawOneRow(Canvas& canvas, const Layout& layout, const GraphRecord& record) {
  const DotRow row{record, layout.AxisY(), layout.PlotHeight(), kFirstSeries};
  const DotPlan plan = PlanRows(canvas, layout, {&row, 1});
  DrawPlannedDots(canvas, layout, {&row, 1}, plan);
  if (record.show_markers) DrawMarkers(canvas, layout, record);
  DrawNotes(canvas, layout, {&row, 1}, plan);
}

// The first set's row above the second's, each on its own number line (the lower one labelled) and
// named at its top left; the marker lines of each set stand in its own row, captioned once at the top.
void DrawTwoRows(Canvas& canvas, const Layout& layout, const GraphRecord& record) {
  const ComparedGraph& compared = *record.compared;
  UseCaptionFont(canvas, layout);
  const int name_height = canvas.TextHeight(compared.name) + 2;
  const int upper_top = layout.YAt(12);
  const int lower_top = layout.YAt(56);
  const int upper_base = layout.YAt(50);
  const auto row_height = [&](int base, int top) { return static_cast<double>(base - top - name_height); };
  const DotRow rows[] = {
      {record, upper_base, row_height(upper_base, upper_top), kFirstSeries},
      {compared.record, layout.AxisY(), row_height(layout.AxisY(), lower_top), kComparedSeries}};
  DrawNumberLine(canvas, layout, record, upper_base);
  const DotPlan plan = PlanRows(canvas, layout, rows);
  DrawPlannedDots(canvas, layout, rows, plan);
  DrawCaption(canvas, layout, layout.XAt(2), upper_top, compared.first_name);
  DrawCaption(canvas, layout, layout.XAt(2), lower_top, compared.name);
  if (record.show_markers) {
    DrawMarkerLines(canvas, layout, record, upper_base, upper_top + name_height);
    DrawMarkerLines(canvas, layout, compared.record, layout.AxisY(), lower_top + name_height);
    DrawMarkerCaptions(canvas, layout, record);
  }
  DrawNotes(canvas, layout, rows, plan);
}

}  // namespace

void DrawDotPlot(Canvas& canvas, const GraphRecord& record, const GraphRect& frame, const ClassFrequencies&) {
  const Layout layout(frame, canvas.UnitsPerInch(), record.class_count);
  if (!DrawValueScale(canvas, layout, record)) return;
  if (record.compared)
    DrawTwoRows(canvas, layout, record);
  else
    DrawOneRow(canvas, layout, record);
}

}  // namespace varnoka
