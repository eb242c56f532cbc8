/*
 * Shows loaded values five to a row and asks for a column through a list dialog. The grid's cell
 * source shares ownership of the data and makes each text only when asked.
 */
#include "data/data_grid.h"

#include <QStringList>
#include <algorithm>

#include "platform/dialog_service.h"

namespace varnoka {
namespace {

constexpr int kDataColumns = 5;

}  // namespace

void ShowInDataGrid(TextGrid& grid, std::shared_ptr<const LoadedData> data) {
  const std::size_t count = data->values.size();
  // Rounds up, with one row kept for empty data: 11 values give 3 rows, 0 give 1.
  grid.SetRowCount(std::max(static_cast<int>((count + kDataColumns - 1) / kDataColumns), 1));
  grid.SetCellSource([data = std::move(data)](int col, int row) {
    const std::size_t index = static_cast<std::size_t>(row) * kDataColumns + col;
    return col < kDataColumns && index < data->values.size() ? data->Text(index) : std::string();
  });
}

ColumnChooser AskForColumn(QWidget* parent) {
  // `parent` is held as a bare pointer, so it must outlive the chooser.
  return [parent](const std::vector<ColumnPreview>& columns) -> std::optional<std::size_t> {
    QStringList items;
    for (const ColumnPreview& column : columns) items << QString::fromStdString(column.name);
    const std::optional<int> chosen = Dialogs().ChooseItem(parent, QStringLiteral("列の選択"),
                                                           QStringLiteral("使う列を選んでください"), items);
    if (!chosen) return std::nullopt;
    return static_cast<std::size_t>(*chosen);
  };
}

}  // namespace varnoka
