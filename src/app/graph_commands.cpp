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
const QString kFirstSetOnlyNote = QStringLiteral("ヒストグラムには最初のデータだけをかきます");
const QString kRelativePolygonAdvice =
    QStringLiteral("個数がちがうので<a href=\"relative\">「相対度数多角形」</a>で比べましょう");

GraphInputs ReadGraphInputs(const MainWindow& form) {
  const OptionsDialog& options = form.AllWindows().Options();
  return {.classes = TypedClassesOf(form),
          .tick_step = options.TickStepValue(),
          .y_unit = options.YUnitText(),
          .x_unit = options.XUnitText(),
          .show_markers = form.markers_check_->isChecked(),
          .kind = form.graph_kind_group_->ItemIndex(),
          .show_boxplot = form.boxplot_check_->isChecked(),
          .relative_form = form.TableColumnsChosen().relative_form};
}

BuiltGraph LastGraphBuilt(const MainWindow& form) {
  return {.kind = form.last_graph_kind_, .record = form.last_graph_, .counts = form.last_class_counts_};
}

// Shows the box of kNoGraphMessage while no graph was built; false then.
bool GraphWasBuilt(MainWindow& form) {
  if (form.graph_shown_) return true;
  ShowOkBox(&form, MessageKind::Information, QString::fromUtf8(kProgramName), kNoGraphMessage);
  return false;
}

}  // namespace

// The graph build: the table again (which refuses classes it cannot show), then its graph.
void MainWindow::DrawGraph() {
  if (BuildTable()) DrawGraphOfTable();
}

// The graph of the table just built (BuildTable has taken the last graph away): the record from the
// inputs and the lesson, the frequencies of the table, the graph on the panel. The record, the frequencies
// and the kind are kept only together, after a drawing that succeeded, so that repaints and printing draw
// what was built.
void MainWindow::DrawGraphOfTable() {
  BuiltGraph graph{.kind = graph_kind_group_->ItemIndex(),
                   .record = MakeGraphRecord(ReadGraphInputs(*this), lesson_),
                   .counts = table_.frequencies};
  if (const std::optional<ComparedSet> compared = ComparedSetOf(*this))
    AddComparison(graph.record, comparison_, table_.compared_frequencies, compared->first_name,
                  compared->name);
  if (!DrawGraphOnPanel(*graph_panel_, graph)) return;
  last_graph_ = std::move(graph.record);
  last_class_counts_ = std::move(graph.counts);
  last_graph_kind_ = graph.kind;
  last_graph_picture_ = graph_panel_->Surface();
  graph_shown_ = true;
  ShowGraphNote();
}

void MainWindow::TakeGraphAway() {
  graph_shown_ = false;
  graph_note_label_->clear();
  ClearPanel(*graph_panel_);
  graph_panel_->ShowDrawing();
}

// Under a comparison's graph, what its picture does not say: a histogram has the first set's bars only,
// and polygons of sets of different sizes are compared by their relative frequencies.
void MainWindow::ShowGraphNote() {
  const ComparedGraph* compared = last_graph_.compared.get();
  QString note;
  if (compared && last_graph_kind_ == kHistogram) note = kFirstSetOnlyNote;
  if (compared && last_graph_kind_ == kFrequencyPolygon &&
      compared->record.data_count != last_graph_.data_count)
    note = kRelativePolygonAdvice;
  graph_note_label_->setText(note);
}

void MainWindow::ShowRelativePolygon() {
  graph_kind_group_->SetItemIndex(kRelativeFrequencyPolygon);
  DrawGraph();
}

// A new build for a choice that changes the graph shown (its kind, the markers, the box plot under it,
// the options).
void MainWindow::RedrawGraph() {
  if (graph_shown_) DrawGraph();
}

// The last graph built, from memory: a repaint reads no control, builds no table and, at the
// panel's size and pixel ratio, draws nothing again.
void MainWindow::PaintGraphPanel() {
  if (graph_shown_) return PaintGraphFromMemory(*graph_panel_, LastGraphBuilt(*this), last_graph_picture_);
  ClearPanel(*graph_panel_);
}

void MainWindow::CopyGraphToClipboard() { CopyPanelToClipboard(*graph_panel_, *graph_clipboard_picture_); }

void MainWindow::SaveGraphImage() {
  if (!GraphWasBuilt(*this)) return;
  SaveGraphAsImage(this, LastGraphBuilt(*this), graph_panel_->size(), GraphName(last_graph_kind_) + ".png");
}

// A new numbered window with the last graph built at the panel's size, titled by the graph kind chosen
// now, the class width and the data file; each copy opens a step further down the cascade.
void MainWindow::OpenGraphCopy() {
  if (!GraphWasBuilt(*this)) return;
  const QString caption = GraphCopyCaption(graph_kind_group_->ItemIndex(), copy_counter_, last_graph_,
                                           QString::fromStdString(DataFileName(*this)));
  const std::size_t index = windows_.graph_copies.size();
  GraphCopyWindow& copy = *windows_.graph_copies.emplace_back(
      std::make_unique<GraphCopyWindow>(caption, LastGraphBuilt(*this), graph_panel_->size(), index));
  ++copy_counter_;
  ShowWindow(&copy);
  copy.activateWindow();
}

}  // namespace varnoka
