#pragma once

#include <QPrinter>
#include <QSize>
#include <QWidget>

#include "graph/kihongraph.h"
#include "platform/cell_table.h"

namespace varnoka {

// A window's client area on one page, a tenth of the printable width in from its corner.
void PrintWindowPage(QPrinter& printer, QWidget* client);

// The frequency table at the top left and, to its right, the recorded graph of the kind given with
// its title, at the proportions of a panel of `panel_size`. Without a drawable record (no class, or
// fewer frequencies than classes) the table alone.
void PrintTableAndGraphPage(QPrinter& printer, const CellTable& table, const GraphRecord& record,
                            const ClassFrequencies& counts, bool polygon, QSize panel_size);

}  // namespace varnoka
