#pragma once

#include <vector>

#include "desktop/widgets/controls.h"
#include "desktop/widgets/text_grid.h"
#include "core/stats/frequency_table.h"
#include "core/stats/representative_values.h"

namespace varnoka {

// The table grid while no table stands: five empty rows of the two columns (class, frequency).
void ShowNoTable(TextGrid& grid);

// The table's cells in the grid, each column as wide as its texts.
void ShowFrequencyTable(TextGrid& grid, const FrequencyTable& table);

// Covers the grid's own drawing with the cell's brush, then draws the text 2 pixels down: centred
// in the header row and the class column, right-aligned elsewhere.
void DrawTableCell(const TextGrid& grid, const TextGrid::CellPaint& cell);

// Rows 1 … of the representative values grid, one per row of the list, under an empty row 0; rows of
// an earlier load beyond them go.
void ShowRepresentativeValues(TextGrid& grid, const std::vector<LabelledValue>& rows);

// The values grid with the given rows, row 0 its header (ValuesSideBySide), as many columns as a row has,
// each as wide as its texts.
void ShowValuesSideBySide(TextGrid& grid, const std::vector<std::vector<std::string>>& rows);

}  // namespace varnoka
