#include "data/data_grid.h"

#include <algorithm>

namespace varnoka {
namespace {

constexpr int kDataColumns = 5;

}  // namespace

void ShowInDataGrid(TextGrid& grid, std::shared_ptr<const LoadedData> data) {
  const std::size_t count = data->values.size();
  grid.SetRowCount(std::max(static_cast<int>((count + kDataColumns - 1) / kDataColumns), 1));
  grid.SetCellSource([data = std::move(data)](int col, int row) {
    const std::size_t index = static_cast<std::size_t>(row) * kDataColumns + col;
    return col < kDataColumns && index < data->values.size() ? data->Text(index) : std::string();
  });
}

std::shared_ptr<const LoadedData> ReadIntoDataGrid(const std::string& path, TextGrid& grid) {
  try {
    auto data = std::make_shared<const LoadedData>(ReadDataFile(path));
    ShowInDataGrid(grid, data);
    return data;
  } catch (const DataLineError& error) {
    ShowInDataGrid(grid, std::make_shared<const LoadedData>(error.LinesBefore()));
    throw;
  }
}

}  // namespace varnoka
