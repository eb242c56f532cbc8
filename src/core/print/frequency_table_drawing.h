#pragma once

#include <limits>
#include <string>

#include "core/drawing/canvas.h"
#include "core/drawing/cell_table.h"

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

// How the header row's texts are set: whole on one line; split before the set's name (TwoLineHeader);
// split so, with a long name broken onto further lines no wider than the column's other texts (at
// least four full-width characters), as "(50m_times_class2)" does under "度数".
enum class HeaderLines { kOne, kTwo, kNarrow };

// How a titled ruled table is set on a page: the cells' size in points, its header lines, and the room
// it takes from its title's top to its closing rule.
struct RuledTableLayout {
  int points = 12;
  HeaderLines headers = HeaderLines::kOne;
  int width = 0;
  int height = 0;
  bool fits = false;  // within the room it was fitted to
};

// A header text split before its last "(" not at its start, as a comparison's "相対度数(%)(2組)" becomes
// "相対度数(%)" over "(2組)"; a text without one stays whole, its second line empty.
std::pair<std::string, std::string> TwoLineHeader(const std::string& text);

// The largest setting of the table under `title` within `max_width` × `max_height`: from 12 points
// down to `smallest_points`, at each size first with one-line headers, then two-line ones; then from 12
// points down again with narrow headers. When none fits, not `fits`: the smallest size with the first
// headers whose width fits, or narrow ones.
RuledTableLayout FitRuledTable(Canvas& canvas, const std::string& title, const CellTable& table,
                               int max_width, int max_height, int smallest_points);

// Draws `title` at (x, y) in 14 points and below it the table as DrawFrequencyTable does, set as
// `layout` says.
TableExtent DrawRuledTable(Canvas& canvas, int x, int y, const std::string& title, const CellTable& table,
                           const RuledTableLayout& layout);

}  // namespace varnoka
