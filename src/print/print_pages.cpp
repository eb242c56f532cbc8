/*
 * Lays out two kinds of printout, each in a print document opened on the caller's printer. One
 * renders a widget at an equal offset from the left and top. The other works down the page: the
 * title line returns the y where it ends, the table starts half a margin below that, and the
 * table's bottom decides where the graph goes. The canvas font size is shared state, so it is set
 * before any text is measured.
 */
#include "print/print_pages.h"

#include "graph/graph_renderers.h"
#include "platform/printer.h"
#include "print/frequency_table_drawing.h"
#include "print/print_layout.h"

namespace varnoka {
namespace {

constexpr int kTitleLinePoints = 12;
constexpr int kGraphTitlePoints = 14;

// The recorded graph can be drawn when it has classes and a frequency for each of them.
bool HasPrintableGraph(const GraphRecord& params, const ClassFrequencies& counts) {
  // Class r's frequency is element r and element 0 is unused, so 5 classes need at least 6
  // elements. Testing the class count first keeps a negative one from becoming a huge size in the
  // cast.
  return params.class_count >= 1 && counts.size() >= static_cast<size_t>(params.class_count) + 1;
}

// The title line at the top margin; the y below it.
int DrawTitleLine(Canvas& canvas, int page_width, const PageTitle& title) {
  canvas.font.size = kTitleLinePoints;
  canvas.TextOut(kPageMargin, kPageMargin, title.file_name);
  // Right-aligned: the date's own width is taken off the right margin.
  canvas.TextOut(page_width - kPageMargin - canvas.TextWidth(title.date), kPageMargin, title.date);
  return kPageMargin + canvas.TextHeight(title.file_name + title.date);
}

void DrawGraphBelowTable(PrintDocument& document, int table_bottom, const BuiltGraph& graph,
                         QSize panel_size) {
  Canvas& canvas = document.GetCanvas();
  const std::string title = GraphKindName(graph.kind);
  // Must precede the placement, which depends on the title's height at this size.
  canvas.font.size = kGraphTitlePoints;
  const GraphPlacement placement =
      PlaceGraphBelowTable({document.PageWidth(), document.PageHeight()}, table_bottom,
                           canvas.TextHeight(title), panel_size.width(), panel_size.height());
  // The placement's coordinates then belong to the new page, so the page changes before the title
  // or graph is drawn.
  if (placement.new_page) document.NewPage();
  canvas.TextOut(placement.frame.left, placement.title_top, title);
  DrawBuiltGraph(canvas, graph, placement.frame);
}

}  // namespace

void PrintWindowPage(QPrinter& printer, QWidget* client) {
  PrintDocument document(printer);
  const int offset = WindowPrintOffset(document.PageWidth());
  document.Render(client, {offset, offset});
}

void PrintTableAndGraphPage(QPrinter& printer, const PageTitle& title, const CellTable& table_cells,
                            const BuiltGraph& graph, QSize panel_size) {
  PrintDocument document(printer);
  Canvas& canvas = document.GetCanvas();
  const int table_top = DrawTitleLine(canvas, document.PageWidth(), title) + kPageMargin / 2;
  const TableExtent table =
      DrawFrequencyTable(canvas, kPageMargin, table_top, table_cells, document.PageWidth() - 2 * kPageMargin);
  if (HasPrintableGraph(graph.record, graph.counts))
    DrawGraphBelowTable(document, table.Bottom, graph, panel_size);
}

}  // namespace varnoka
