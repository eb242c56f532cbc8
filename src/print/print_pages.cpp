#include "print/print_pages.h"

#include "graph/kihongraph.h"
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

void PrintWindowPage(QPrinter& printer, QWidget* client) {
  PrintDocument document(printer);
  const int offset = WindowPrintOffset(document.PageWidth());
  document.Render(client, {offset, offset});
}

void PrintTableAndGraphPage(QPrinter& printer, const CellTable& table_cells, const GraphRecord& record,
                            const ClassFrequencies& counts, bool polygon, QSize panel_size) {
  PrintDocument document(printer);
  Canvas& canvas = document.GetCanvas();
  const TableExtent table = DrawFrequencyTable(canvas, kTableCorner, kTableCorner, table_cells);
  if (!HasPrintableGraph(record, counts)) return;

  const std::string title = polygon ? "度数多角形" : "ヒストグラム";
  canvas.font.size = kGraphTitlePoints;
  canvas.TextOut(table.Right, kTableCorner, title);
  const GraphRect frame = PrintedGraphFrame(document.PageWidth(), table.Right, canvas.TextHeight(title),
                                            panel_size.width(), panel_size.height());
  if (polygon)
    DrawFrequencyPolygon(canvas, record, frame, counts);
  else
    DrawHistogram(canvas, record, frame, counts);
}

}  // namespace varnoka
