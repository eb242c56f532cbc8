#include "graph/box_plot.h"

#include "graph/graph_layout.h"

namespace varnoka {
namespace {

// Each box of a comparison is named at its top left, over the start of the value axis.
void DrawNamedBoxes(Canvas& canvas, const Layout& layout, const GraphRecord& para) {
  DrawComparedBoxes(canvas, layout, para, kComparedBoxPlotBands);
  const std::string* names[] = {&para.compared->first_name, &para.compared->name};
  UseCaptionFont(canvas, layout);
  for (std::size_t set = 0; set < 2; ++set) {
    const int box_top = layout.YAt(kComparedBoxPlotBands[set].top_percent);
    DrawCaption(canvas, layout, layout.AxisX(), box_top - canvas.TextHeight(*names[set]) - 2, *names[set]);
  }
}

}  // namespace

void DrawBoxPlot(Canvas& canvas, const GraphRecord& para, const GraphRect& frame, const ClassFrequencies&) {
  const Layout layout(frame, canvas.UnitsPerInch(), para.class_count);
  if (!DrawValueScale(canvas, layout, para)) return;
  if (para.compared)
    DrawNamedBoxes(canvas, layout, para);
  else
    DrawBoxInBand(canvas, layout, para, kBoxPlotBand);
}

}  // namespace varnoka
