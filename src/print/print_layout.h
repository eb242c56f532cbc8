#pragma once

#include <string>

#include "graph/graph_renderers.h"

namespace varnoka {

// The corner of the whole-window print: a tenth of the printable width, both across and down.
int WindowPrintOffset(int page_width);

// The margin of the table-and-graph page on every side of its printable area.
inline constexpr int kPageMargin = 30;

// The printable area of a page in device pixels.
struct PageArea {
  int width = 0;
  int height = 0;
};

// Where the graph of the table-and-graph page goes: its title at `title_top`, the frame below it;
// on a page of its own when `new_page`.
struct GraphPlacement {
  bool new_page = false;
  int title_top = 0;
  GraphRect frame;
};

// The graph across the page's width inside the margins, at the graph panel's proportions, its title
// a margin below the table. Where the room below the table is too short, the graph is made smaller
// down to half the page's width; smaller still, it goes to the top of the next page instead, made
// smaller there when it is taller than the page.
GraphPlacement PlaceGraphBelowTable(PageArea page, int table_bottom, int title_height, int panel_width,
                                    int panel_height);

// A date as Japanese write it: "2026年12月16日".
std::string JapaneseDate(int year, int month, int day);

}  // namespace varnoka
