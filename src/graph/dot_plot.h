#pragma once

#include "graph/kihongraph.h"

namespace varnoka {

// The dot plot of the record's sorted values in the frame: the value axis of the box plot, and over
// it one sky-blue dot per value, stacked in the pixel column of its value (equal values stack), the
// size of the polygon's discs. A column taller than the plot makes the step between dots smaller so
// that every column fits; below 3 pixels each column is one bar of the stacked height, at least a
// pixel high. With ShowMarkers, the mean and median lines of the histogram. In a comparison, two rows
// on one scale, the first set's above the compared set's (dark orange and light orange), each named
// with its file, with one step between dots for both and each set's marker lines in its row. The
// frequencies are not used.
void DrawDotPlot(Canvas& canvas, const GraphRecord& para, const GraphRect& frame,
                 const ClassFrequencies& counts);

}  // namespace varnoka
