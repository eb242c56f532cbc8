#include "core/graph/box_plot.h"

#include "core/graph/graph_layout.h"

namespace varnoka {
namespace {

// Each box of a comparison is named at its top left, over the start of the value axis.
void DrawNamedBoxes(Canvas& canvas, const Layout& layout, const GraphRecord& record) {
  DrawComparedBoxes(canvas, layout, record, kComparedBoxPlotBands);
  const std::string* names[] = {&record.compared->first_name, &record.compared->name};
  UseCaptionFont(canvas, layout);
  for (std::size_t set = 0; set < 2; ++set) {
    const int box_top = layout.YAt(kComparedBoxPlotBands[set].top_percent);
    DrawCaption(canvas, layout, layout.AxisX(), box_top - canvas.TextHeight(*names[set]) - 2, *names[set]);
  }
}

}  // namespace

void DrawBoxPlot(Canvas& canvas, const GraphRecord& record, const GraphRect& frame, const ClassFrequencies&) {
  const Layout layout(frame, canvas.UnitsPerInch(), record.class_count);
  if (!DrawValueScale(canvas, layout, record)) return;
  if (record.compared)
    DrawNamedBoxes(canvas, layout, record);
  else
    DrawBoxInBand(canvas, layout, record, kBoxPlotBand);
}

}  // namespace varnoka
