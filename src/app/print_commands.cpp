#include <QDate>

#include "app/main_window.h"
#include "platform/command.h"
#include "platform/dialog_service.h"
#include "print/print_layout.h"
#include "print/print_pages.h"

namespace varnoka {
namespace {

// Shows the print preview of the pages `print` draws. An error while drawing is shown in the
// standard error box, as a command's would be: the preview runs the drawing inside its own events.
void PreviewThenPrint(MainWindow* form, const std::function<void(QPrinter&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  Dialogs().PreviewPrint(form, printer,
                         [form, &print](QPrinter* target) { RunCommand(form, [&] { print(*target); }); });
}

// The loaded file's name without its folder (the sets' names, "1組 と 2組", in a comparison), and
// today's date.
PageTitle TitleOfToday(const MainWindow& form) {
  const QDate today = QDate::currentDate();
  return {.file_name = form.Session().SetsTitle(),
          .date = JapaneseDate(today.year(), today.month(), today.day())};
}

}  // namespace

void MainWindow::PrintWindow() {
  PreviewThenPrint(this, [this](QPrinter& printer) { PrintWindowPage(printer, client_); });
}

// The frequency table with the graph shown beside it, of the kind chosen now; the table alone while no
// graph is shown, so that the page never pairs a table with a graph of other classes.
void MainWindow::PrintTableAndGraph() {
  PreviewThenPrint(this, [this](QPrinter& printer) {
    BuiltGraph graph = session_.Graph() ? *session_.Graph() : BuiltGraph{};
    graph.kind = graph_kind_group_->ItemIndex();
    PrintTableAndGraphPage(printer, TitleOfToday(*this), *table_grid_, graph, graph_panel_->size());
  });
}

}  // namespace varnoka
