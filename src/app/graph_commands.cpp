#include "app/main_window.h"
#include "app/windows.h"
#include "graph/graph_copy_window.h"
#include "graph/graph_panel.h"
#include "graph/graph_params.h"
#include "graph/options_window.h"
#include "platform/command.h"
#include "platform/error_text.h"

namespace varnoka {
namespace {

const QString kNoGraphMessage = QStringLiteral("まずグラフを作成してください");

GraphInputs ReadGraphInputs(const MainWindow& form) {
  const OptionsDialog& options = form.AllWindows().Options();
  return {.classes = TypedClassesOf(form),
          .tick_step = options.TickStepValue(),
          .y_unit = options.YUnitText(),
          .x_unit = options.XUnitText(),
          .show_markers = form.markers_check_->isChecked()};
}

}  // namespace

// The graph build: the table again (which refuses classes it cannot show), the record from the inputs and the
// lesson, the frequencies of the table, the graph on the panel. The record, the frequencies and the kind are
// kept only together, after a drawing that succeeded, so that repaints and printing draw what was built.
void MainWindow::DrawGraph() {
  if (!BuildFrequencyTable()) return;
  const GraphRecord para = MakeGraphRecord(ReadGraphInputs(*this), lesson_);
  ClassFrequencies counts = table_.frequencies;
  const int kind = graph_kind_group_->ItemIndex();
  if (!DrawGraphOnPanel(*graph_panel_, kind, para, counts)) return;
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
    DrawGraphOnPanel(*graph_panel_, last_graph_kind_, last_graph_, last_class_counts_);
    return;
  }
  ClearPanel(*graph_panel_);
}

void MainWindow::CopyGraphToClipboard() { CopyPanelToClipboard(*graph_panel_, *graph_clipboard_picture_); }

// A new numbered window with a still copy of the graph the panel shows, titled by the graph kind chosen
// now.
void MainWindow::OpenGraphCopy() {
  if (!graph_shown_) {
    ShowOkBox(this, MessageKind::Information, QString::fromUtf8(kProgramName), kNoGraphMessage);
    return;
  }
  GraphCopyWindow& copy = *windows_.graph_copies.emplace_back(std::make_unique<GraphCopyWindow>());
  copy.setWindowTitle(GraphCopyCaption(graph_kind_group_->ItemIndex(), copy_counter_));
  ++copy_counter_;
  ShowWindow(&copy);
  copy.activateWindow();
  copy.picture_->resize(graph_panel_->size());
  copy.picture_->SetBitmap(graph_panel_->Surface());
}

}  // namespace varnoka
