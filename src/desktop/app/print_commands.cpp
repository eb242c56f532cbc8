#include <QDate>
#include <QPlainTextEdit>

#include "desktop/app/main_window.h"
#include "core/lesson/worksheet_content.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/dialog_service.h"
#include "core/print/print_layout.h"
#include "desktop/print/print_pages.h"

namespace varnoka {
namespace {

// Shows the print preview of the pages `print` draws. An error while drawing is shown in the
// standard error box, as a command's would be: the preview runs the drawing inside its own events.
void PreviewThenPrint(MainWindow* form, const std::function<void(QPrinter&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  Dialogs().PreviewPrint(form, printer,
                         [form, &print](QPrinter* target) { RunCommand(form, [&] { print(*target); }); });
}

// Today's date as the page's title line shows it.
std::string DateOfToday() {
  const QDate today = QDate::currentDate();
  return JapaneseDate(today.year(), today.month(), today.day());
}

}  // namespace

void MainWindow::PrintWindow() {
  PreviewThenPrint(this, [this](QPrinter& printer) { PrintWindowPage(printer, client_); });
}

// The worksheet: the 問題, the frequency table and the values with the graph shown, of the kind chosen
// now; no graph while none is shown, so that the page never pairs a table with a graph of other classes.
void MainWindow::PrintTableAndGraph() {
  PreviewThenPrint(this, [this](QPrinter& printer) {
    Worksheet sheet =
        SessionWorksheet(session_, *table_grid_, problem_memo_->toPlainText().toStdString(), DateOfToday());
    BuiltGraph graph = session_.Graph() ? *session_.Graph() : BuiltGraph{};
    graph.kind = graph_kind_group_->ItemIndex();
    sheet.graph = &graph;
    PrintWorksheetPage(printer, sheet);
  });
}

}  // namespace varnoka
