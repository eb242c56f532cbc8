#pragma once

#include <memory>
#include <string>

#include "data/data_file.h"
#include "platform/text_grid.h"

namespace varnoka {

// The lines' texts, five to a row, made when the grid shows them.
void ShowInDataGrid(TextGrid& grid, std::shared_ptr<const LoadedData> data);

// The file read once and shown in the grid. A line that is not a number raises its DataLineError
// with the lines before it in the grid.
std::shared_ptr<const LoadedData> ReadIntoDataGrid(const std::string& path, TextGrid& grid);

}  // namespace varnoka
