#include <QFile>
#include <algorithm>
#include <span>

#include "app/forms.h"
#include "app/main_window.h"
#include "graph/options_window.h"
#include "platform/command.h"
#include "platform/draw_text.h"
#include "platform/number_text.h"
#include "stats/class_arithmetic.h"
#include "stats/frequency_table.h"

namespace varnoka {
namespace {

constexpr int kTableWidth = 150;
constexpr int kTableWidthWithRelative = 215;
constexpr int kTextTopMargin = 2;

// What the table build reads from the main window, in this order.
struct TableInputs {
  double a = 0;
  double w = 0;
  std::int32_t count = 0;
  double minimum = 0;
  double maximum = 0;
};

TableInputs ReadInputs(const TForm2& form) {
  TableInputs inputs;
  inputs.a = TextToFloat(TextOf(form.Edit4));
  inputs.w = TextToFloat(TextOf(form.Edit5));
  inputs.count = TextToInt(TextOf(form.Edit3));
  inputs.minimum = TextToFloat(form.StringGrid3->Cell(1, 1));
  inputs.maximum = TextToFloat(form.StringGrid3->Cell(1, 2));
  return inputs;
}

void Warn(TForm2* form, const std::string& text) {
  ShowOkBox(form, MessageKind::Warning, QStringLiteral("警告"), QString::fromStdString(text));
}

// Rows 1 … C: "lower～upper" and the frequency.
void WriteClassRows(TextGrid& grid, std::span<const double> boundaries, const countdata& frequencies) {
  TextGrid::UpdateBlock update(&grid);
  for (std::size_t r = 1; r < boundaries.size(); ++r) {
    grid.SetCell(0, static_cast<int>(r), ClassLabel(boundaries[r - 1], boundaries[r]));
    grid.SetCell(1, static_cast<int>(r), std::to_string(frequencies[r]));
  }
}

// Column 2 from the frequencies the table shows.
void WriteRelativeFrequencies(TextGrid& grid, int class_rows, std::int32_t count) {
  grid.SetColCount(3);
  grid.resize(kTableWidthWithRelative, grid.height());
  grid.SetCell(2, 0, kRelativeFrequencyHeader);
  for (int r = 1; r <= class_rows; ++r)
    grid.SetCell(2, r, RelativeFrequencyText(TextToInt(grid.Cell(1, r)), count));
}

}  // namespace

// The frequency distribution table from the first-class bound and the class width. With no class
// (a above the maximum) it shows the header and the total row only.
void TForm2::Button2Click() {
  StringGrid2->SetColCount(2);
  StringGrid2->resize(kTableWidth, StringGrid2->height());
  if (Edit4->text().isEmpty()) return Warn(this, kNoDataWarning);

  const TableInputs inputs = ReadInputs(*this);
  const std::int32_t classes = ClassCount(inputs.a, inputs.w, inputs.maximum);
  if (classes > kMaxClassCount) return Warn(this, kTooManyClassesWarning);
  const int class_rows = std::max(classes, 0);
  StringGrid2->SetRowCount(class_rows + 2);
  StringGrid2->resize(StringGrid2->width(), TableHeight(class_rows));
  const TForm6& options = *AllForms().Form6;
  StringGrid2->SetCell(0, 0, ClassHeader(options.XUnitText()));
  StringGrid2->SetCell(1, 0, FrequencyHeader(options.YUnitText()));

  std::vector<double> values = ReadDataValues(QFile::encodeName(Edit2->text()).toStdString(), inputs.count);
  const std::vector<double> boundaries = ClassBoundaries(inputs.a, inputs.w, class_rows);
  WriteClassRows(*StringGrid2, boundaries, CountClasses(std::move(values), boundaries));
  if (const auto warning = RangeWarning(inputs.minimum, inputs.maximum, inputs.a, boundaries.back()))
    Warn(this, *warning);
  if (CheckBox1->isChecked()) WriteRelativeFrequencies(*StringGrid2, class_rows, inputs.count);

  const int total_row = class_rows + 1;
  StringGrid2->SetCell(0, total_row, kTotalLabel);
  StringGrid2->SetCell(1, total_row, std::to_string(inputs.count));
  StringGrid2->SetCell(2, total_row, kTotalPercent);
}

// Covers the grid's own drawing with the cell's brush, then draws the text 2 pixels down: centred
// in the header row and the class column, right-aligned elsewhere.
void TForm2::StringGrid2DrawCell(const TextGrid::CellPaint& cell) {
  cell.painter.fillRect(cell.rect, cell.painter.brush());
  const QRect text_rect = cell.rect.adjusted(0, kTextTopMargin, 0, 0);
  const Qt::Alignment horizontal = cell.row == 0 || cell.col == 0 ? Qt::AlignHCenter : Qt::AlignRight;
  DrawTextInRect(cell.painter, text_rect, QString::fromStdString(StringGrid2->Cell(cell.col, cell.row)),
                 horizontal);
}

// A picture of the table as it shows on screen, put on the clipboard through the hidden Image2.
void TForm2::N13Click() {
  Image2->hide();
  Image2->resize(StringGrid2->size());
  QImage bitmap = MakeBitmap(StringGrid2->width(), StringGrid2->height());
  QPainter(&bitmap).drawPixmap(0, 0, StringGrid2->grab(QRect(QPoint(0, 0), StringGrid2->size())));
  Image2->SetBitmap(std::move(bitmap));
  CopyToClipboard(Image2->Bitmap());
}

}  // namespace varnoka
