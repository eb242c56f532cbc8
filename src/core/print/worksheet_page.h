#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/drawing/cell_table.h"
#include "core/drawing/qr_modules.h"
#include "core/graph/graph_renderers.h"
#include "core/print/print_layout.h"

namespace varnoka {

// The title line of the worksheet page: the data file's name (or the names of a comparison's two
// sets) at the left, the date at the right.
struct PageTitle {
  std::string file_name{};
  std::string date{};
};

// The lesson's link as a QR code on the worksheet, with the line under it; for a lesson that makes no
// link, no modules and the reason as the line.
struct WorksheetCode {
  QrModules modules{};
  std::string line{};
};

// What the worksheet page carries: the title line, the 問題 text (left out when blank), the frequency
// table (left out while null: the values then stand in its place), the values grid's rows (a
// comparison's under a row of the sets' names) and the graph, left out while there is none or its
// record cannot be drawn (no class, or fewer frequencies than classes), and the link's code when asked for.
struct Worksheet {
  PageTitle title{};
  std::string problem{};
  const CellTable* table = nullptr;
  std::vector<std::vector<std::string>> values{};
  const BuiltGraph* graph = nullptr;
  std::optional<WorksheetCode> code{};
};

// The lines of `text` within `width` on the canvas at its font: a line per line of the text, broken
// before the character that would pass the width (Japanese has no spaces to break at).
std::vector<std::string> WrappedLines(Canvas& canvas, const std::string& text, int width);

// Draws the worksheet on a page of `page` device units: the title line at the top margin, the 問題 in
// a frame across the page (the link's code, about 3 cm wide, at its right when there is one), below it the
// table with the values at its right (below it when the two do not fit side by side), and the graph under its
// kind's name across the page's width, taking the rest of the page. The table's text stays at 8 points or
// more: long headers go onto two lines first. `new_page` is called before the graph when the page has too
// little room left for it.
void DrawWorksheet(Canvas& canvas, PageArea page, const Worksheet& sheet,
                   const std::function<void()>& new_page);

}  // namespace varnoka
