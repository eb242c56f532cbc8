#pragma once

#include <QPrinter>
#include <QSize>
#include <QWidget>
#include <string>

#include "graph/graph_renderers.h"
#include "platform/cell_table.h"

namespace varnoka {

// A window's client area on one page, a tenth of the printable width in from its corner.
void PrintWindowPage(QPrinter& printer, QWidget* client);

// The title line of the table-and-graph page: the data file's name (or the names of a comparison's two
// files) at the left, the date at the right.
struct PageTitle {
  std::string file_name{};
  std::string date{};
};

// The title line, below it the frequency table at the left and, below the table across the page's
// width, the built graph with its kind's name as the title, at the proportions of a panel of
// `panel_size`; the graph goes to a second page when it does not fit on the first. Without a drawable
// record (no class, or fewer frequencies than classes) the table alone.
void PrintTableAndGraphPage(QPrinter& printer, const PageTitle& title, const CellTable& table,
                            const BuiltGraph& graph, QSize panel_size);

}  // namespace varnoka
