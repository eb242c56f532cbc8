#pragma once

#include <QPrinter>
#include <QWidget>

#include "core/print/worksheet_page.h"

namespace varnoka {

// A window's client area on one page, a tenth of the printable width in from its corner, shrunk to the
// page when it is larger (a maximised or zoomed window).
void PrintWindowPage(QPrinter& printer, QWidget* client);

// The worksheet on a page of the printer (DrawWorksheet); the graph on a second page only when the
// table leaves too little room for it.
void PrintWorksheetPage(QPrinter& printer, const Worksheet& sheet);

}  // namespace varnoka
