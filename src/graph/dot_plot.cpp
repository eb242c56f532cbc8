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

// The stacks of dots per pixel column, left to right. A value's x never decreases with the value, so
// each column's run of sorted values is found by binary search: the cost grows with the columns,
// not with the values.
std::vector<DotColumn> DotColumns(std::span<const double> sorted, const Layout& layout,
                                  const GraphRecord& para) {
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

// Dot k of a column (from 0 at the axis) fills the `size` pixels above AxisY − (k + 1) · step.
void DrawDotColumn(Canvas& canvas, const Layout& layout, const DotColumn& column, double step, int size) {
  const int left = column.x - size / 2;
  for (std::int64_t k = 0; k < column.dots; ++k) {
    const int top = layout.AxisY() - Trunc(static_cast<double>(k + 1) * step);
    canvas.Ellipse(left, top, left + size, top + size);
  }
}

void DrawDots(Canvas& canvas, const Layout& layout, std::span<const DotColumn> columns) {
  if (columns.empty()) return;
  const std::int64_t tallest = std::max_element(columns.begin(), columns.end(), [](auto& a, auto& b) {
                                 return a.dots < b.dots;
                               })->dots;
  const int diameter = 2 * canvas.TextWidth(" ");
  const double step = std::min<double>(diameter, layout.PlotHeight() / static_cast<double>(tallest));
  canvas.pen.style = PenStyle::Solid;
  canvas.pen.color = clBlack;
  canvas.brush.SetColor(clSkyBlue);
  if (step >= kMinDotStep) {
    for (const DotColumn& column : columns) DrawDotColumn(canvas, layout, column, step, Trunc(step));
    return;
  }
  for (const DotColumn& column : columns) {
    const int height = std::max(Trunc(static_cast<double>(column.dots) * step), 1);
    canvas.FillRect(column.x, layout.AxisY() - height, column.x + 1, layout.AxisY());
  }
}

}  // namespace

void DrawDotPlot(Canvas& canvas, const GraphRecord& para, const GraphRect& frame, const ClassFrequencies&) {
  const Layout layout(frame, para.class_count);
  if (!DrawValueScale(canvas, layout, frame, para)) return;
  if (para.sorted_values) DrawDots(canvas, layout, DotColumns(*para.sorted_values, layout, para));
  canvas.brush.SetColor(clWhite);
  if (para.show_markers) DrawMarkers(canvas, layout, para);
}

}  // namespace varnoka
