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
bool HasPrintableGraph(const histpara& params, const countdata& counts) {
  return params.ClassCount >= 1 && counts.size() >= static_cast<size_t>(params.ClassCount) + 1;
}

}  // namespace

void TForm2::N6Click() {
  QPrinter printer(QPrinter::HighResolution);
  if (!Dialogs().ConfirmPrint(this, printer)) return;
  PrintDocument document(printer);
  const int offset = WindowPrintOffset(document.PageWidth());
  document.Render(Client(), {offset, offset});
}

// The frequency table at the top left and, to its right, the last graph built, with its title.
void TForm2::N12Click() {
  QPrinter printer(QPrinter::HighResolution);
  if (!Dialogs().ConfirmPrint(this, printer)) return;
  PrintDocument document(printer);
  Canvas& canvas = document.GetCanvas();
  const TableExtent table = DrawFrequencyTable(canvas, kTableCorner, kTableCorner, *StringGrid2);
  if (!HasPrintableGraph(LastGraphParams, LastClassCounts)) return;

  const bool polygon = RadioGroup1->ItemIndex() == 1;
  const std::string title = polygon ? "度数多角形" : "ヒストグラム";
  canvas.font.size = kGraphTitlePoints;
  canvas.TextOut(table.Right, kTableCorner, title);
  const GraphRect frame = PrintedGraphFrame(document.PageWidth(), table.Right, canvas.TextHeight(title),
                                            PaintBox1->width(), PaintBox1->height());
  if (polygon)
    DrawFrequencyPolygon(canvas, LastGraphParams, frame, LastClassCounts);
  else
    DrawHistogram(canvas, LastGraphParams, frame, LastClassCounts);
}

}  // namespace varnoka
