#include "app/main_window.h"
#include "app/windows.h"
#include "graph/graph_copy_window.h"
#include "graph/graph_params.h"
#include "graph/options_window.h"

namespace varnoka {
namespace {

// Items of the graph-kind choice.
constexpr int kHistogram = 0;
constexpr int kFrequencyPolygon = 1;

GraphInputs ReadGraphInputs(const MainWindow& form) {
  const OptionsDialog& options = form.AllWindows().Options();
  return {.class_min = TextOf(form.class_min_edit_),
          .class_width = TextOf(form.class_width_edit_),
          .data_count = TextOf(form.data_count_edit_),
          .tick_step = options.TickStepValue(),
          .y_unit = options.YUnitText(),
          .x_unit = options.XUnitText(),
          .show_markers = form.markers_check_->isChecked()};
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
bool DrawChosenGraph(PaintBox& panel, int kind, const GraphRecord& para, const ClassFrequencies& counts) {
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

// The graph build: the table again, the record from the inputs and the lesson, the frequencies of
// the table, the graph on the panel. The record, the frequencies and the kind are kept only
// together, after a drawing that succeeded, so that repaints and printing draw what was built.
void MainWindow::DrawGraph() {
  if (!BuildFrequencyTable()) return;
  const GraphRecord para = MakeGraphRecord(ReadGraphInputs(*this), lesson_);
  if (!GraphHasClasses(para.class_count)) return;
  ClassFrequencies counts = table_.frequencies;
  const int kind = graph_kind_group_->ItemIndex();
  if (!DrawChosenGraph(*graph_panel_, kind, para, counts)) return;
  last_graph_ = para;
  last_class_counts_ = std::move(counts);
  last_graph_kind_ = kind;
  last_graph_picture_ = graph_panel_->Surface();
  graph_shown_ = true;
}

// A new build for a choice that changes the graph shown (its kind, the markers, the options).
void MainWindow::RedrawGraph() {
  if (graph_shown_) DrawGraph();
}

// The last graph built, from memory: a repaint reads no control, builds no table and, at the
// panel's size, draws nothing again.
void MainWindow::PaintGraphPanel() {
  if (graph_shown_) {
    if (last_graph_picture_.size() == graph_panel_->size())
      return graph_panel_->SetSurface(last_graph_picture_);
    DrawChosenGraph(*graph_panel_, last_graph_kind_, last_graph_, last_class_counts_);
    return;
  }
  Canvas& canvas = graph_panel_->GetCanvas();
  canvas.brush.SetColor(clWhite);
  canvas.Rectangle(0, 0, graph_panel_->width(), graph_panel_->height());
}

// What the panel shows, through the hidden picture, onto the clipboard; the panel is not redrawn.
void MainWindow::CopyGraphToClipboard() {
  graph_clipboard_picture_->resize(graph_panel_->size());
  graph_clipboard_picture_->hide();
  graph_clipboard_picture_->SetBitmap(graph_panel_->Surface());
  CopyToClipboard(graph_clipboard_picture_->Bitmap());
}

// A new numbered window with a still copy of what the panel shows, titled by the graph kind chosen
// now.
void MainWindow::OpenGraphCopy() {
  GraphCopyWindow& copy = *windows_.graph_copies.emplace_back(std::make_unique<GraphCopyWindow>());
  copy.setWindowTitle(CopyCaption(graph_kind_group_->ItemIndex(), copy_counter_));
  ++copy_counter_;
  ShowWindow(&copy);
  copy.activateWindow();
  copy.picture_->resize(graph_panel_->size());
  copy.picture_->SetBitmap(graph_panel_->Surface());
}

}  // namespace varnoka
