#pragma once

#include "core/graph/graph_renderers.h"

namespace varnoka {

// The horizontal box plot of the record in the frame: the value axis with ticks and labels at the
// class boundaries (as the histogram labels them), whiskers from the minimum to the maximum, a
// sky-blue box from the first to the third quartile with a line at the median and, with show_markers,
// a red "+" at the mean. In a comparison, the two box plots one above the other, each named with its
// file, the compared set's in dark orange and light orange. The frequencies are not used. A class count
// outside 1 … kMaxClassCount gets the frame only.
void DrawBoxPlot(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
                 const ClassFrequencies& counts);

}  // namespace varnoka
