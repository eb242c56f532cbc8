#pragma once

#include "core/graph/graph_renderers.h"

namespace varnoka {

// The dot plot of the record's sorted values in the frame: the value axis of the box plot, and over
// it one sky-blue dot per value, the size of the polygon's discs, in stacks a dot's width apart: values
// closer than that stack over the least of them, so that no two dots overlap and every dot can be
// counted. A stack taller than the plot makes the dots smaller, down to half their size; where even
// those would not fit, the plot shows "データが多すぎてドットプロットをかけません。" and
// "ヒストグラムを使ってください。" in place of the dots. With show_markers, the mean and median lines of
// the histogram. In a comparison, two rows on one scale, the first set's above the compared set's
// (dark orange and light orange), each named with its file, with one dot size for both, each set's
// marker lines in its row, and the note in each row that needs it. The frequencies are not used.
void DrawDotPlot(Canvas& canvas, const GraphRecord& record, const GraphRect& frame,
                 const ClassFrequencies& counts);

}  // namespace varnoka
