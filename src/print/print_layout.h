#pragma once

#include "graph/kihongraph.h"

namespace varnoka {

// The corner of the whole-window print: a tenth of the printable width, both across and down.
int WindowPrintOffset(int page_width);

// Top of a graph's frame below its title: 30 plus 15/14 of the title's height.
int GraphFrameTop(int title_height);

// The frame of the printed graph to the right of the table: it starts a tenth of the free width
// right of the table, takes six tenths of it and keeps the graph panel's proportions.
GraphRect PrintedGraphFrame(int page_width, int table_right, int title_height, int panel_width,
                            int panel_height);

}  // namespace varnoka
