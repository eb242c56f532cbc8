#include "desktop/data/data_grid.h"

#include <QStringList>
#include <algorithm>

#include "desktop/widgets/dialog_service.h"

namespace varnoka {
namespace {

constexpr int kDataColumns = 5;

// Each column by its header and its first values: "身長: 152.3, 148.1, 160.2 …".
QStringList ColumnItems(const std::vector<ColumnPreview>& columns) {
  QStringList items;
  for (const ColumnPreview& column : columns) {
    QStringList values;
    for (const std::string& value : column.first_values) values << QString::fromStdString(value);
    items << QString::fromStdString(column.name) + QStringLiteral(": ") + values.join(QStringLiteral(", ")) +
                 QStringLiteral(" …");
  }
  return items;
}

// The first column that is not a run of numbers 1, 2, 3 … (出席番号): Enter never loads those.
int FirstColumnToOffer(const std::vector<ColumnPreview>& columns) {
  const auto data = std::find_if(columns.begin(), columns.end(),
                                 [](const ColumnPreview& column) { return !column.running_numbers; });
  return data == columns.end() ? 0 : static_cast<int>(data - columns.begin());
}

}  // namespace

void ShowInDataGrid(TextGrid& grid, std::shared_ptr<const LoadedData> data) {
  const std::size_t count = data->values.size();
  grid.SetRowCount(std::max(static_cast<int>((count + kDataColumns - 1) / kDataColumns), 1));
  grid.SetCellSource([data = std::move(data)](int col, int row) {
    const std::size_t index = static_cast<std::size_t>(row) * kDataColumns + col;
    return col < kDataColumns && index < data->values.size() ? data->Text(index) : std::string();
  });
}

ColumnChooser AskForColumn(QWidget* parent) {
  return [parent](const std::vector<ColumnPreview>& columns) -> std::optional<std::size_t> {
    const std::optional<int> chosen =
        Dialogs().ChooseItem(parent, QStringLiteral("列の選択"), QStringLiteral("使う列を選んでください"),
                             ColumnItems(columns), FirstColumnToOffer(columns));
    if (!chosen) return std::nullopt;
    return static_cast<std::size_t>(*chosen);
  };
}

}  // namespace varnoka
