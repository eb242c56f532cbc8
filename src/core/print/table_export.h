#pragma once

#include <string>

#include "core/drawing/cell_table.h"

namespace varnoka {

// The table's cells as tab-separated text for a spreadsheet: one line per row, header row
// included, each line ended by "\n", every cell exactly its text. A tab or line break inside a
// cell would start a new cell or row, so it becomes a space.
std::string TabSeparatedText(const CellTable& table);

// The table as an HTML document in UTF-8 for a word processor: row 0 as <th> cells, the others as
// <td>, aligned as the grid shows them (centred in the header row and the class column, right
// elsewhere), every text escaped.
std::string HtmlTable(const CellTable& table);

}  // namespace varnoka
