#include "core/graph/graph_params.h"
#include "core/lesson/shown_texts.h"
#include "core/text/error_text.h"
#include "desktop/app/main_window.h"
#include "desktop/graph/graph_copy_window.h"
#include "desktop/graph/graph_panel.h"
#include "desktop/widgets/command.h"

namespace varnoka {
namespace {

// Shows the box of kNoGraphMessage while no graph was built; false then.
bool GraphWasBuilt(MainWindow& window) {
  if (window.Session().Graph()) return true;
  ShowOkBox(&window, MessageKind::Information, QString::fromUtf8(kProgramName),
            QString::fromUtf8(kNoGraphMessage));
  return false;
}

}  // namespace

// The graph build: the table again (which refuses classes it cannot show), then its graph.
void MainWindow::DrawGraph() {
  Run([this] { return lesson_.DrawGraph(); });
}

// The graph the lesson holds on the panel, with the note under it; a blank panel while it holds none.
// A graph is drawn only when it is not the one drawn last, and its picture is kept for repaints.
void MainWindow::ShowSessionGraph() {
  ShowGraphNote();
  const BuiltGraph* graph = Session().Graph();
  if (!graph) {
    drawn_graph_.reset();
    ClearPanel(*graph_panel_);
    return graph_panel_->ShowDrawing();
  }
  if (drawn_graph_ == *graph) return;
  DrawGraphOnPanel(*graph_panel_, *graph);
  last_graph_picture_ = graph_panel_->Surface();
  drawn_graph_ = *graph;
}

// Under a comparison's graph, what its picture does not say: a histogram has the first set's bars only,
// and polygons of sets of different sizes are compared by their relative frequencies.
void MainWindow::ShowGraphNote() {
  const GraphNote note = Session().GraphNoteShown();
  QString text = QString::fromStdString(GraphNoteText(note));
  if (note == GraphNote::kCompareRelative)
    text.replace(QStringLiteral("「相対度数多角形」"),
                 QStringLiteral("<a href=\"relative\">「相対度数多角形」</a>"));
  graph_note_label_->setText(text);
}

void MainWindow::ShowRelativePolygon() {
  ChangeInputs([](LessonInputs& inputs) { inputs.graph_kind = kRelativeFrequencyPolygon; });
}

// The last graph built, from memory: a repaint reads no control, builds no table and, at the
// panel's size and pixel ratio, draws nothing again.
void MainWindow::PaintGraphPanel() {
  if (const BuiltGraph* graph = Session().Graph())
    return PaintGraphFromMemory(*graph_panel_, *graph, last_graph_picture_);
  ClearPanel(*graph_panel_);
}

void MainWindow::CopyGraphToClipboard() { CopyPanelToClipboard(*graph_panel_, *graph_clipboard_picture_); }

void MainWindow::SaveGraphImage() {
  if (!GraphWasBuilt(*this)) return;
  const BuiltGraph& graph = *Session().Graph();
  SaveGraphAsImage(this, graph, graph_panel_->DrawingSize(),
                   QString::fromStdString(GraphFileName(graph.kind, "png")));
}

void MainWindow::OpenGraphCopy() {
  if (!GraphWasBuilt(*this)) return;
  Run([this] { return lesson_.KeepGraph(); });
  copy_windows_.at(lesson_.KeptGraphs().back().id)->activateWindow();
}

std::vector<GraphCopyWindow*> MainWindow::GraphCopies() const {
  std::vector<GraphCopyWindow*> windows;
  for (const auto& [id, window] : copy_windows_) windows.push_back(window.get());
  return windows;
}

// A window stays while the lesson keeps its graph as it shows it (a lesson file opened numbers its kept
// graphs anew); one whose graph went is deleted once the event that closed it is over.
void MainWindow::ShowKeptGraphs() {
  for (auto shown = copy_windows_.begin(); shown != copy_windows_.end();) {
    const KeptGraph* kept = lesson_.KeptGraphWithId(shown->first);
    if (kept && kept->graph == shown->second->Graph()) {
      ++shown;
      continue;
    }
    GraphCopyWindow* gone = shown->second.release();
    gone->hide();
    gone->deleteLater();
    shown = copy_windows_.erase(shown);
  }
  for (const KeptGraph& kept : lesson_.KeptGraphs())
    if (!copy_windows_.contains(kept.id)) OpenKeptGraphWindow(kept);
}

// A window at the panel's size, numbered by the kept graph, titled with its kind, class width and the data
// file; each opens a step further down the cascade. Closing it lets the lesson's graph go.
void MainWindow::OpenKeptGraphWindow(const KeptGraph& kept) {
  const QString caption = GraphCopyCaption(kept.graph.kind, kept.id, kept.graph.record,
                                           QString::fromStdString(FileNameOf(Session().First().source)));
  auto window =
      std::make_unique<GraphCopyWindow>(caption, kept.graph, graph_panel_->DrawingSize(), copies_opened_++);
  window->SetCloseHandler([this, id = kept.id] {
    RunCommand(this, [this, id] { Run([this, id] { return lesson_.RemoveKeptGraph(id); }); });
  });
  ShowWindow(window.get());
  copy_windows_.emplace(kept.id, std::move(window));
}

}  // namespace varnoka
