#include "app/main_window.h"
#include "stats/representative_values.h"

namespace varnoka {

void TForm2::Button5Click() { StringGrid3->show(); }

// Rows 1 … of the representative values grid, one per row of the list; rows of an earlier load
// beyond them go.
void TForm2::ShowRepresentativeValues() {
  const std::vector<LabelledValue> rows = RepresentativeValueRows(DataValues);
  StringGrid3->SetRowCount(static_cast<int>(rows.size()) + 1);
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    StringGrid3->SetCell(0, row, rows[row - 1].label);
    StringGrid3->SetCell(1, row, rows[row - 1].text);
  }
}

}  // namespace varnoka
