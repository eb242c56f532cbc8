#include "graph/dot_plot.h"

#include <algorithm>
#include <span>
#include <vector>

#include "graph/graph_layout.h"

namespace varnoka {
namespace {

// Below this step between stacked dots, a column is drawn as one bar.
constexpr double kMinDotStep = 3;

struct DotColumn {
  int x = 0;
  std::int64_t dots = 0;
};

// One row of dots: its stacks rise from `base` and stay within `height` pixels of it.
struct DotRow {
  int base = 0;
  double height = 0;
  std::vector<DotColumn> columns;

  std::int64_t Tallest() const {
    std::int64_t tallest = 0;
    for (const DotColumn& column : columns) tallest = std::max(tallest, column.dots);
    return tallest;
  }
};

// The stacks of dots per pixel column, left to right. A value's x never decreases with the value, so
// each column's run of sorted values is found by binary search: the cost grows with the columns,
// not with the values.
std::vector<DotColumn> DotColumns(const GraphRecord& para, const Layout& layout) {
  if (!para.sorted_values) return {};
  const std::span<const double> sorted = *para.sorted_values;
  std::vector<DotColumn> columns;
  for (auto run = sorted.begin(); run != sorted.end();) {
    const int x = layout.ValueX(*run, para);
    const auto end = std::partition_point(run, sorted.end(),
                                          [&](double value) { return layout.ValueX(value, para) <= x; });
    columns.push_back({x, end - run});
    run = end;
  }
  return columns;
}

// Dot k of a column (from 0 at the base) fills the `size` pixels above base − (k + 1) · step.
void DrawDotColumn(Canvas& canvas, int base, const DotColumn& column, double step, int size) {
  const int left = column.x - size / 2;
  for (std::int64_t k = 0; k < column.dots; ++k) {
    const int top = base - Trunc(static_cast<double>(k + 1) * step);
    canvas.Ellipse(left, top, left + size, top + size);
  }
}

void DrawRow(Canvas& canvas, const DotRow& row, double step, const SeriesStyle& style) {
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = style.line;
  canvas.brush.SetColor(style.fill);
  if (step >= kMinDotStep) {
    for (const DotColumn& column : row.columns) DrawDotColumn(canvas, row.base, column, step, Trunc(step));
    return;
  }
  for (const DotColumn& column : row.columns) {
    const int height = std::max(Trunc(static_cast<double>(column.dots) * step), 1);
    canvas.FillRect(column.x, row.base - height, column.x + 1, row.base);
  }
}

// One step between stacked dots for every row, so that the rows of a comparison read alike: the dot's
// diameter, or less where the tallest column would not fit its row.
double DotStep(Canvas& canvas, std::span<const DotRow> rows) {
  double step = 2 * canvas.TextWidth(" ");
  for (const DotRow& row : rows)
    if (row.Tallest() > 0) step = std::min(step, row.height / static_cast<double>(row.Tallest()));
  return step;
}

void DrawOneRow(Canvas& canvas, const Layout& layout, const GraphRecord& para) {
  const DotRow row{layout.AxisY(), layout.PlotHeight(), DotColumns(para, layout)};
  DrawRow(canvas, row, DotStep(canvas, {&row, 1}), kFirstSeries);
  canvas.brush.SetColor(clWhite);
  if (para.show_markers) DrawMarkers(canvas, layout, para);
}

// The first set's row above the second's, each on its own number line (the lower one labelled) and
// named at its top left; the marker lines of each set stand in its own row, captioned once at the top.
void DrawTwoRows(Canvas& canvas, const Layout& layout, const GraphRecord& para) {
  const ComparedGraph& compared = *para.compared;
  canvas.font.size = kCaptionFontSize;
  const int name_height = canvas.TextHeight(compared.name) + 2;
  const int upper_top = layout.YAt(12);
  const int lower_top = layout.YAt(56);
  const int upper_base = layout.YAt(50);
  const auto row_height = [&](int base, int top) { return static_cast<double>(base - top - name_height); };
  const DotRow rows[] = {
      {upper_base, row_height(upper_base, upper_top), DotColumns(para, layout)},
      {layout.AxisY(), row_height(layout.AxisY(), lower_top), DotColumns(compared.record, layout)}};
  DrawNumberLine(canvas, layout, para, rows[0].base);
  const double step = DotStep(canvas, rows);
  DrawRow(canvas, rows[0], step, kFirstSeries);
  DrawRow(canvas, rows[1], step, kComparedSeries);
  canvas.brush.SetColor(clWhite);
  DrawCaption(canvas, layout.XAt(2), upper_top, compared.first_name);
  DrawCaption(canvas, layout.XAt(2), lower_top, compared.name);
  if (!para.show_markers) return;
  DrawMarkerLines(canvas, layout, para, upper_base, upper_top + name_height);
  DrawMarkerLines(canvas, layout, compared.record, layout.AxisY(), lower_top + name_height);
  DrawMarkerCaptions(canvas, layout, para);
}

}  // namespace

void DrawDotPlot(Canvas& canvas, const GraphRecord& para, const GraphRect& frame, const ClassFrequencies&) {
  const Layout layout(frame, para.class_count);
  if (!DrawValueScale(canvas, layout, frame, para)) return;
  if (para.compared)
    DrawTwoRows(canvas, layout, para);
  else
    DrawOneRow(canvas, layout, para);
}

}  // namespace varnoka
