#include <QFile>
#include <algorithm>
#include <limits>

#include "app/main_window.h"
#include "data/data_file.h"
#include "platform/dialog_service.h"
#include "platform/number_text.h"

namespace varnoka {
namespace {

constexpr int kDataColumns = 5;

// Runs at the end of every load, also when it fails or is cancelled: the table grid goes back to
// two columns and the representative values are hidden until asked for.
class LoadEnd {
 public:
  explicit LoadEnd(TForm2& form) : form_(form) {}
  ~LoadEnd() {
    form_.StringGrid3->hide();
    form_.StringGrid2->SetColCount(2);
    form_.StringGrid2->resize(145, form_.StringGrid2->height());
  }
  LoadEnd(const LoadEnd&) = delete;
  LoadEnd& operator=(const LoadEnd&) = delete;

 private:
  TForm2& form_;
};

void ResetTableAndPanel(TForm2& form) {
  form.StringGrid2->SetColCount(5);
  form.StringGrid2->resize(form.StringGrid2->width(), 130);
  for (int row = 1; row <= 5; ++row)
    for (int col = 0; col <= 1; ++col) form.StringGrid2->SetCell(col, row, {});
  Canvas& panel = form.PaintBox1->GetCanvas();
  panel.brush.SetColor(clWhite);
  panel.Rectangle(0, 0, form.PaintBox1->width(), form.PaintBox1->height());
  form.PaintBox1->ShowDrawing();
}

void PrepareDataGrid(TextGrid& grid, int count) {
  grid.SetRowCount(std::max(count / kDataColumns + (count % kDataColumns != 0 ? 1 : 0), 1));
  grid.ClearCells(kDataColumns);
}

// The second pass: each data line's own text into the grid, five per row. A line that is not a
// number stops the load with the lines before it in the grid.
std::vector<double> ReadIntoGrid(const std::string& path, TextGrid& grid) {
  TextGrid::UpdateBlock update(&grid);
  int count = 0;
  return ReadDataValues(path, std::numeric_limits<std::int32_t>::max(), [&grid, &count](std::string&& text) {
    grid.SetCell(count % kDataColumns, count / kDataColumns, std::move(text));
    ++count;
  });
}

}  // namespace

void TForm2::Button1Click() {
  GraphShown = false;
  CopyCounter = 1;
  LoadEnd load_end(*this);
  ResetTableAndPanel(*this);
  const auto chosen = Dialogs().ChooseFileToOpen(this, QStringLiteral("dat|*.dat|すべてのファイル|*.*"));
  if (!chosen) return;

  SetText(Edit2, *chosen);
  const std::string path = QFile::encodeName(*chosen).toStdString();
  PrepareDataGrid(*StringGrid1, CountDataLines(path));
  DataValues = ReadIntoGrid(path, *StringGrid1);
  SetText(Edit3, std::to_string(DataValues.size()));
  ShowRepresentativeValues();
  SetText(Edit4, FormatGeneral(*std::min_element(DataValues.begin(), DataValues.end())));
}

}  // namespace varnoka
