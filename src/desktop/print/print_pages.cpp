/*
 * Prints a window's client area or a worksheet, each through a PrintDocument that lives for the
 * one call.
 */
#include "desktop/print/print_pages.h"

#include "desktop/widgets/printer.h"

namespace varnoka {

void PrintWindowPage(QPrinter& printer, QWidget* client) {
  PrintDocument document(printer);
  const int offset = WindowPrintOffset(document.PageWidth());
  // The offset comes off both sides: a width of 5000 with an offset of 500 leaves 4000.
  document.Render(
      client, QRect(offset, offset, document.PageWidth() - 2 * offset, document.PageHeight() - 2 * offset));
}

void PrintWorksheetPage(QPrinter& printer, const Worksheet& sheet) {
  PrintDocument document(printer);
  DrawWorksheet(document.GetCanvas(), {document.PageWidth(), document.PageHeight()}, sheet,
                [&document] { document.NewPage(); });
}

}  // namespace varnoka
