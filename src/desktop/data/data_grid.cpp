/*
 * Shows the values of a loaded data file in a text grid and builds the chooser that asks which
 * column to load. The grid gets a function that makes a cell's text from its position, and that
 * function shares ownership of the data, so the values live as long as the function is kept.
 */
#include "desktop/data/data_grid.h"

#include <QStringList>
#include <algorithm>

#include "core/lesson/shown_texts.h"
#include "desktop/widgets/dialog_service.h"

namespace varnoka {
namespace {

constexpr int kDataColumns = 5;
constexpr int kEmptyGridRows = 5;

}  // namespace

void ShowInDataGrid(TextGrid& grid, std::shared_ptr<const LoadedData> data) {
  if (!data) {
    grid.ClearCells(kDataColumns);
    grid.SetRowCount(kEmptyGridRows);
    return;
  }
  const std::size_t count = data->values.size();
  // Rounds up to whole rows: 11 values give (11 + 4) / 5 = 3 rows, and an empty file still gives
  // one.
  grid.SetRowCount(std::max(static_cast<int>((count + kDataColumns - 1) / kDataColumns), 1));
  grid.SetCellSource([data = std::move(data)](int col, int row) {
    const std::size_t index = static_cast<std::size_t>(row) * kDataColumns + col;
    // Cells past the last value are blank: with 11 values, row 2, column 1 is index 11.
    return col < kDataColumns && index < data->values.size() ? data->Text(index) : std::string();
  });
}

// Enter takes the column offered first, never a run of attendance numbers.
ColumnChooser AskForColumn(QWidget* parent) {
  return [parent](const std::vector<ColumnPreview>& columns) -> std::optional<std::size_t> {
    const ColumnChoiceItems choice = ColumnChoiceOf(columns);
    QStringList items;
    for (const std::string& item : choice.items) items << QString::fromStdString(item);
    const std::optional<int> chosen =
        Dialogs().ChooseItem(parent, QStringLiteral("列の選択"), QStringLiteral("使う列を選んでください"),
                             items, static_cast<int>(choice.offered));
    if (!chosen) return std::nullopt;
    return static_cast<std::size_t>(*chosen);
  };
}

}  // namespace varnoka
