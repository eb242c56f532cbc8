#include <QFile>

#include "app/main_window.h"
#include "data/data_file.h"
#include "platform/dialog_service.h"
#include "platform/number_text.h"
#include "platform/text_file.h"

namespace varnoka {
namespace {

constexpr int kDataColumns = 5;

struct Summary {
  double minimum = 0;
  double maximum = 0;
  double sum = 0;
  int count = 0;
};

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

// The second pass: each data line's own text into the grid, five per row, and the running summary.
// A line that is not a number stops the load with the lines before it in the grid.
Summary ReadIntoGrid(const std::string& path, TextGrid& grid) {
  TextFileReader reader(path);
  TextGrid::UpdateBlock update(&grid);
  std::string line;
  reader.ReadLine(line);
  Summary summary;
  summary.minimum = summary.maximum = TextToFloat(ShiftJisToUtf8(line));
  while (!line.empty()) {
    std::string text = ShiftJisToUtf8(line);
    const double value = TextToFloat(text);
    grid.SetCell(summary.count % kDataColumns, summary.count / kDataColumns, std::move(text));
    summary.sum += value;
    summary.minimum = std::min(summary.minimum, value);
    summary.maximum = std::max(summary.maximum, value);
    ++summary.count;
    if (!reader.ReadLine(line)) line.clear();
  }
  return summary;
}

void ShowSummary(TForm2& form, const Summary& summary) {
  SetText(form.Edit3, std::to_string(summary.count));
  TextGrid& values = *form.StringGrid3;
  const char* labels[] = {"最小値", "最大値", "平均値", "中央値"};
  for (int row = 1; row <= 4; ++row) values.SetCell(0, row, labels[row - 1]);
  values.SetCell(1, 1, FormatGeneral(summary.minimum));
  values.SetCell(1, 2, FormatGeneral(summary.maximum));
  values.SetCell(1, 3, FormatGeneral(summary.sum / summary.count));
}

// The values are taken back from the grid's texts, so that every later step sees what the grid shows.
std::vector<double> ValuesFromGrid(const TextGrid& grid, int count) {
  std::vector<double> values(static_cast<size_t>(count) + 1, 0.0);
  for (int i = 0; i < count; ++i) values[i] = TextToFloat(grid.Cell(i % kDataColumns, i / kDataColumns));
  return values;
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
  const Summary summary = ReadIntoGrid(path, *StringGrid1);
  ShowSummary(*this, summary);
  DataValues = ValuesFromGrid(*StringGrid1, summary.count);

  const int last = summary.count - 1;
  StringGrid3->SetCell(1, 4, FormatGeneral(ComputeMedian(last)));
  SetText(Edit4, FormatGeneral(summary.minimum));
  ListModes(last);
}

}  // namespace varnoka
