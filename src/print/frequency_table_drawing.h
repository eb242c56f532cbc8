#pragma once

#include <limits>

#include "platform/canvas.h"
#include "platform/cell_table.h"

namespace varnoka {

// How far a drawing reaches: the x of its rightmost rule and the y of its closing rule, and the x
// where the title's text ends (left of the rightmost rule unless the table is very narrow).
struct TableExtent {
  int Right = 0;
  int Bottom = 0;
  int TitleRight = 0;
};

// Draws the title "度数分布表" at (x, y) and below it the table's cells as ruled text, each column as
// wide as its widest text measured on the canvas, plus half of "度" for spacing. Column 0 is centred,
// the others right-aligned. Sets only font sizes: 14 for the title, 12 for the cells, or smaller
// (down to 6) while the table would be wider than `max_width`, such as a page with many columns.
TableExtent DrawFrequencyTable(Canvas& canvas, int x, int y, const CellTable& table,
                               int max_width = std::numeric_limits<int>::max());

}  // namespace varnoka
