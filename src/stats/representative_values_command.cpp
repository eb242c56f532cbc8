#include <span>

#include "app/main_window.h"
#include "platform/number_text.h"
#include "stats/representative_values.h"

namespace varnoka {

void TForm2::Button5Click() { StringGrid3->show(); }

double TForm2::ComputeMedian(int last) { return Median(std::span(DataValues).first(last + 1)); }

// Writes one row per mode below the median: "最頻値" alone, or numbered when there are several.
void TForm2::ListModes(int last) {
  const std::vector<double> modes = Modes(std::span(DataValues).first(last + 1));
  const int count = static_cast<int>(modes.size());
  StringGrid3->SetRowCount(5 + count);
  for (int j = 1; j <= count; ++j) {
    StringGrid3->SetCell(0, 4 + j, count == 1 ? "最頻値" : "最頻値" + std::to_string(j));
    StringGrid3->SetCell(1, 4 + j, FormatGeneral(modes[j - 1]));
  }
}

}  // namespace varnoka
