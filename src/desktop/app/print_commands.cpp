#include "core/drawing/cell_table.h"
#include "core/lesson/shown_texts.h"
#include "core/lesson/worksheet_content.h"
#include "core/print/print_layout.h"
#include "desktop/app/main_window.h"
#include "desktop/print/print_pages.h"
#include "desktop/share/share_window.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/dialog_service.h"

namespace varnoka {
namespace {

// Shows the print preview of the pages `print` draws. An error while drawing is shown in the
// standard error box, as a command's would be: the preview runs the drawing inside its own events.
void PreviewThenPrint(MainWindow* window, const std::function<void(QPrinter&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  Dialogs().PreviewPrint(window, printer,
                         [window, &print](QPrinter* target) { RunCommand(window, [&] { print(*target); }); });
}

}  // namespace

void MainWindow::PrintWindow() {
  PreviewThenPrint(this, [this](QPrinter& printer) { PrintWindowPage(printer, client_); });
}

// The worksheet: the 問題, the frequency table and the values with the graph shown; before a table, the
// values alone. No graph while none is shown, so that the page never pairs a table with a graph of
// other classes. The link's code at the top right when chosen.
void MainWindow::PrintTableAndGraph() {
  PreviewThenPrint(this, [this](QPrinter& printer) {
    const LessonSession& session = Session();
    const std::vector<std::vector<std::string>> no_rows;
    const RowsTable table(session.Table() ? session.Table()->rows : no_rows);
    Worksheet sheet = SessionWorksheet(session, table, lesson_.Problem(), TodayInJapanese());
    if (worksheet_qr_action_->isChecked()) sheet.code = WorksheetLinkCode(lesson_);
    PrintWorksheetPage(printer, sheet);
  });
}

void MainWindow::ChooseWorksheetCode() {
  RememberWorksheetCarriesCode(worksheet_qr_action_->isChecked());
  if (worksheet_qr_action_->isChecked() && !HasLinkBase() && lesson_.HasData()) ShareLesson();
}

}  // namespace varnoka
