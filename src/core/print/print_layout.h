#pragma once

#include <string>

#include "core/graph/graph_renderers.h"

namespace varnoka {

// The corner of the whole-window print: a tenth of the printable width, both across and down.
int WindowPrintOffset(int page_width);

// The margin of the worksheet page on every side of its printable area.
inline constexpr int kPageMargin = 30;

// The printable area of a page in device pixels.
struct PageArea {
  int width = 0;
  int height = 0;
};

// Where the graph of the worksheet page goes: its title at `title_top`, the frame below it; on a page
// of its own when `new_page`.
struct GraphPlacement {
  bool new_page = false;
  int title_top = 0;
  GraphRect frame;
};

// The graph takes the rest of the page below `top`: its title a margin lower, the frame below the
// title across the page's width inside the margins and down to the bottom margin, never taller than
// wide. When the rest leaves the frame less than a fifth of the page's height, the graph goes to the
// top of the next page instead.
GraphPlacement PlaceGraphInRest(PageArea page, int top, int title_height);

// A date as Japanese write it: "2026年12月16日".
std::string JapaneseDate(int year, int month, int day);

}  // namespace varnoka
