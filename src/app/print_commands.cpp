#include "app/main_window.h"
#include "platform/dialog_service.h"
#include "print/print_pages.h"

namespace varnoka {

void MainWindow::PrintWindow() {
  QPrinter printer(QPrinter::HighResolution);
  if (!Dialogs().ConfirmPrint(this, printer)) return;
  PrintWindowPage(printer, Client());
}

// The frequency table and the last graph built, of the kind chosen now.
void MainWindow::PrintTableAndGraph() {
  QPrinter printer(QPrinter::HighResolution);
  if (!Dialogs().ConfirmPrint(this, printer)) return;
  PrintTableAndGraphPage(printer, *table_grid_, last_graph_, last_class_counts_,
                         graph_kind_group_->ItemIndex() == 1, graph_panel_->size());
}

}  // namespace varnoka
