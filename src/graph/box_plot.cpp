#include "graph/box_plot.h"

#include "graph/graph_layout.h"

namespace varnoka {

void DrawBoxPlot(Canvas& canvas, const GraphRecord& para, const GraphRect& frame, const ClassFrequencies&) {
  const Layout layout(frame, para.class_count);
  if (DrawValueScale(canvas, layout, frame, para)) DrawBoxInBand(canvas, layout, para, kBoxPlotBand);
}

}  // namespace varnoka
