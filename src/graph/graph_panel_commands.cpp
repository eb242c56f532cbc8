#include "app/forms.h"
#include "app/main_window.h"
#include "graph/graph_copy_window.h"
#include "graph/graph_params.h"
#include "graph/options_window.h"
#include "platform/number_text.h"

namespace varnoka {
namespace {

// Items of the graph-kind choice.
constexpr int kHistogram = 0;
constexpr int kFrequencyPolygon = 1;

GraphParamTexts ReadGraphTexts(const TForm2& form) {
  const TextGrid& values = *form.StringGrid3;
  const TForm6& options = *form.AllForms().Form6;
  return {.class_min = TextOf(form.Edit4),
          .class_width = TextOf(form.Edit5),
          .data_count = TextOf(form.Edit3),
          .data_min = values.Cell(1, 1),
          .data_max = values.Cell(1, 2),
          .mean = values.Cell(1, 3),
          .median = values.Cell(1, 4),
          .tick_step = options.TickStepValue(),
          .y_unit = options.YUnitText(),
          .x_unit = options.XUnitText(),
          .show_markers = form.CheckBox2->isChecked()};
}

// The frequencies of classes 1 … classes from the table's column 1; element 0 unused.
countdata ReadClassCounts(const TextGrid& table, std::int32_t classes) {
  countdata counts(static_cast<std::size_t>(classes) + 1, 0);
  for (std::int32_t i = 1; i <= classes; ++i) counts[i] = TextToInt(table.Cell(1, i));
  return counts;
}

// Shows what was drawn on the panel when it goes out of scope, also after a drawing that failed
// halfway, so that the screen always shows what the surface holds.
class ShowPanelOnExit {
 public:
  explicit ShowPanelOnExit(PaintBox& panel) : panel_(panel) {}
  ~ShowPanelOnExit() { panel_.ShowDrawing(); }
  ShowPanelOnExit(const ShowPanelOnExit&) = delete;
  ShowPanelOnExit& operator=(const ShowPanelOnExit&) = delete;

 private:
  PaintBox& panel_;
};

// Draws the graph of the chosen kind on the panel; false when the choice is neither kind.
bool DrawChosenGraph(PaintBox& panel, int kind, const histpara& para, const countdata& counts) {
  if (kind != kHistogram && kind != kFrequencyPolygon) return false;
  const GraphRect frame{0, 0, panel.width(), panel.height()};
  ShowPanelOnExit show(panel);
  const auto draw = kind == kHistogram ? DrawHistogram : DrawFrequencyPolygon;
  draw(panel.GetCanvas(), para, frame, counts);
  return true;
}

QString CopyCaption(int kind, std::int32_t number) {
  const QString name = kind == kHistogram ? QStringLiteral("ヒストグラム") : QStringLiteral("度数多角形");
  return name + QString::number(number);
}

}  // namespace

// The graph build: the table again, the record from the texts, the frequencies from the table, the
// graph on the panel. The record and the frequencies are kept for printing only together, after a
// drawing that succeeded, so that they always belong to each other.
void TForm2::Button3Click() {
  GraphShown = true;
  Button2Click();
  const histpara para = GraphParamsFromTexts(ReadGraphTexts(*this));
  if (!GraphHasClasses(para.ClassCount)) return;
  countdata counts = ReadClassCounts(*StringGrid2, para.ClassCount);
  if (!DrawChosenGraph(*PaintBox1, RadioGroup1->ItemIndex(), para, counts)) return;
  LastGraphParams = para;
  LastClassCounts = std::move(counts);
}

// Once a graph was built the panel keeps no picture: each repaint builds it again from the controls.
void TForm2::PaintBox1Paint() {
  Canvas& canvas = PaintBox1->GetCanvas();
  canvas.brush.SetColor(clWhite);
  if (GraphShown) return Button3Click();
  canvas.Rectangle(0, 0, PaintBox1->width(), PaintBox1->height());
}

// What the panel shows, through the hidden Image1, onto the clipboard; the panel is not redrawn.
void TForm2::N7Click() {
  Image1->resize(PaintBox1->size());
  Image1->hide();
  Image1->SetBitmap(PaintBox1->Surface());
  CopyToClipboard(Image1->Bitmap());
}

// A new numbered window with a still copy of what the panel shows, titled by the graph kind chosen
// now.
void TForm2::Button7Click() {
  TDhist& copy = *forms_.GraphCopies.emplace_back(std::make_unique<TDhist>());
  copy.setWindowTitle(CopyCaption(RadioGroup1->ItemIndex(), CopyCounter));
  ++CopyCounter;
  ShowWindow(&copy);
  copy.activateWindow();
  copy.Image1->resize(PaintBox1->size());
  copy.Image1->SetBitmap(PaintBox1->Surface());
}

}  // namespace varnoka
