#include "app/main_window.h"
#include "stats/representative_values.h"

namespace varnoka {

void MainWindow::RevealRepresentativeValues() { summary_grid_->show(); }

// Rows 1 … of the representative values grid, one per row of the list; rows of an earlier load
// beyond them go.
void MainWindow::WriteRepresentativeValues() {
  const std::vector<LabelledValue> rows = lesson_.RepresentativeValueRows();
  summary_grid_->SetRowCount(static_cast<int>(rows.size()) + 1);
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    summary_grid_->SetCell(0, row, rows[row - 1].label);
    summary_grid_->SetCell(1, row, rows[row - 1].text);
  }
}

}  // namespace varnoka
