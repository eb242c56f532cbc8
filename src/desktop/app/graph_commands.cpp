#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/graph/graph_copy_window.h"
#include "desktop/graph/graph_panel.h"
#include "core/graph/graph_params.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/command.h"
#include "core/text/error_text.h"

namespace varnoka {
namespace {

const QString kNoGraphMessage = QStringLiteral("まずグラフを作成してください");

// Shows the box of kNoGraphMessage while no graph was built; false then.
bool GraphWasBuilt(MainWindow& form) {
  if (form.Session().Graph()) return true;
  ShowOkBox(&form, MessageKind::Information, QString::fromUtf8(kProgramName), kNoGraphMessage);
  return false;
}

}  // namespace

// The graph build: the table again (which refuses classes it cannot show), then its graph.
void MainWindow::DrawGraph() {
  RunTableCommand([this] { return session_.DrawGraph(ReadInputs()); });
}

// The graph the session holds on the panel, with the note under it; a blank panel while it holds none.
// The picture is kept for repaints at the same size.
void MainWindow::ShowSessionGraph() {
  const BuiltGraph* graph = session_.Graph();
  if (!graph) {
    graph_note_label_->clear();
    ClearPanel(*graph_panel_);
    return graph_panel_->ShowDrawing();
  }
  DrawGraphOnPanel(*graph_panel_, *graph);
  last_graph_picture_ = graph_panel_->Surface();
  ShowGraphNote();
}

// Under a comparison's graph, what its picture does not say: a histogram has the first set's bars only,
// and polygons of sets of different sizes are compared by their relative frequencies.
void MainWindow::ShowGraphNote() {
  const GraphNote note = session_.GraphNoteShown();
  QString text = QString::fromStdString(GraphNoteText(note));
  if (note == GraphNote::kCompareRelative)
    text.replace(QStringLiteral("「相対度数多角形」"),
                 QStringLiteral("<a href=\"relative\">「相対度数多角形」</a>"));
  graph_note_label_->setText(text);
}

void MainWindow::ShowRelativePolygon() {
  graph_kind_group_->SetItemIndex(kRelativeFrequencyPolygon);
  DrawGraph();
}

// A new build for a choice that changes the graph shown (its kind, the markers, the box plot under it,
// the options).
void MainWindow::RedrawGraph() {
  if (session_.Graph()) DrawGraph();
}

// The last graph built, from memory: a repaint reads no control, builds no table and, at the
// panel's size and pixel ratio, draws nothing again.
void MainWindow::PaintGraphPanel() {
  if (const BuiltGraph* graph = session_.Graph())
    return PaintGraphFromMemory(*graph_panel_, *graph, last_graph_picture_);
  ClearPanel(*graph_panel_);
}

void MainWindow::CopyGraphToClipboard() { CopyPanelToClipboard(*graph_panel_, *graph_clipboard_picture_); }

void MainWindow::SaveGraphImage() {
  if (!GraphWasBuilt(*this)) return;
  const BuiltGraph& graph = *session_.Graph();
  SaveGraphAsImage(this, graph, graph_panel_->DrawingSize(), GraphName(graph.kind) + ".png");
}

// A new numbered window with the graph shown at the panel's size, titled by the graph kind chosen now,
// the class width and the data file; each copy opens a step further down the cascade.
void MainWindow::OpenGraphCopy() {
  if (!GraphWasBuilt(*this)) return;
  const BuiltGraph& graph = *session_.Graph();
  const QString caption = GraphCopyCaption(graph_kind_group_->ItemIndex(), copy_counter_, graph.record,
                                           QString::fromStdString(FileNameOf(session_.First().source)));
  const std::size_t index = windows_.graph_copies.size();
  GraphCopyWindow& copy = *windows_.graph_copies.emplace_back(
      std::make_unique<GraphCopyWindow>(caption, graph, graph_panel_->DrawingSize(), index));
  ++copy_counter_;
  ShowWindow(&copy);
  copy.activateWindow();
}

}  // namespace varnoka
