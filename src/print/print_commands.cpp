#include "app/main_window.h"
#include "graph/kihongraph.h"
#include "platform/dialog_service.h"
#include "platform/printer.h"
#include "print/frequency_table_drawing.h"
#include "print/print_layout.h"

namespace varnoka {
namespace {

constexpr int kTableCorner = 30;
constexpr int kGraphTitlePoints = 14;

// The recorded graph can be drawn when it has classes and a frequency for each of them.
bool HasPrintableGraph(const GraphRecord& params, const ClassFrequencies& counts) {
  return params.class_count >= 1 && counts.size() >= static_cast<size_t>(params.class_count) + 1;
}

}  // namespace

void MainWindow::PrintWindow() {
  QPrinter printer(QPrinter::HighResolution);
  if (!Dialogs().ConfirmPrint(this, printer)) return;
  PrintDocument document(printer);
  const int offset = WindowPrintOffset(document.PageWidth());
  document.Render(Client(), {offset, offset});
}

// The frequency table at the top left and, to its right, the last graph built, with its title.
void MainWindow::PrintTableAndGraph() {
  QPrinter printer(QPrinter::HighResolution);
  if (!Dialogs().ConfirmPrint(this, printer)) return;
  PrintDocument document(printer);
  Canvas& canvas = document.GetCanvas();
  const TableExtent table = DrawFrequencyTable(canvas, kTableCorner, kTableCorner, *table_grid_);
  if (!HasPrintableGraph(last_graph_, last_class_counts_)) return;

  const bool polygon = graph_kind_group_->ItemIndex() == 1;
  const std::string title = polygon ? "度数多角形" : "ヒストグラム";
  canvas.font.size = kGraphTitlePoints;
  canvas.TextOut(table.Right, kTableCorner, title);
  const GraphRect frame = PrintedGraphFrame(document.PageWidth(), table.Right, canvas.TextHeight(title),
                                            graph_panel_->width(), graph_panel_->height());
  if (polygon)
    DrawFrequencyPolygon(canvas, last_graph_, frame, last_class_counts_);
  else
    DrawHistogram(canvas, last_graph_, frame, last_class_counts_);
}

}  // namespace varnoka
