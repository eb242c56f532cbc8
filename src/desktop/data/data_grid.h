#pragma once

#include <memory>
#include <string>

#include "core/data/data_file.h"
#include "desktop/widgets/text_grid.h"

class QWidget;

namespace varnoka {

// The lines' texts, five to a row, made when the grid shows them; five empty rows without data.
void ShowInDataGrid(TextGrid& grid, std::shared_ptr<const LoadedData> data);

// Asks the pupil in a small dialog which of a file's numeric columns to load.
ColumnChooser AskForColumn(QWidget* parent);

}  // namespace varnoka
