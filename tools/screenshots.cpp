// Writes pictures of the program's windows during a sample lesson, for the README and for looking
// at layout, glyphs and graphs without a display:
//   varnoka_screenshots <data file> <output folder> [<first class bound> <class width> [<compared file>]]
// Without a bound and a width, the lesson keeps the classes the load proposes. With a
// compared file, the lesson ends comparing the two: every graph kind, the window and the print.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPrinter>
#include <cstdio>

#include "desktop/app/guide_window.h"
#include "desktop/app/main_window.h"
#include "desktop/app/step_menu_window.h"
#include "desktop/app/windows.h"
#include "desktop/data/data_entry_window.h"
#include "desktop/graph/graph_copy_window.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/controls.h"
#include "desktop/widgets/dialog_service.h"

namespace {

// Answers every open dialog with the sample file and prints messages to the terminal.
class SampleLessonDialogs final : public varnoka::DialogService {
 public:
  explicit SampleLessonDialogs(QString data_file) : data_file_(std::move(data_file)) {}

  int ShowMessage(QWidget*, const varnoka::Message& message) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(message.title), qPrintable(message.text));
    return 0;
  }
  std::optional<int> ChooseItem(QWidget*, const QString&, const QString&, const QStringList&, int) override {
    return 0;
  }
  std::optional<QString> ChooseFileToOpen(QWidget*, const QString&) override { return data_file_; }
  void OpenNext(QString data_file) { data_file_ = std::move(data_file); }
  std::optional<QString> ChooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  // Prints from the preview into the PDF file named by PrintTo().
  void PreviewPrint(QWidget*, QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf_file_);
    paint(&printer);
  }
  void PrintTo(QString pdf_file) { pdf_file_ = std::move(pdf_file); }
  // The load runs off the window's thread, as in the program, without a box.
  void RunWithProgress(QWidget*, const QString&, varnoka::LoadProgress&,
                       const std::function<void()>& work) override {
    QEventLoop loop;
    varnoka::RunOffThisThread(work, loop, [] { return false; });
  }

 private:
  QString data_file_;
  QString pdf_file_;
};

// Choices made in the options dialog, then OK.
void ChooseOptions(varnoka::Windows& windows, const std::function<void(varnoka::OptionsDialog&)>& choose) {
  varnoka::OptionsDialog& options = windows.Options();
  choose(options);
  options.Accept();
}

// The window once its layouts have settled (a grid's scroll bar asks for its width a round later).
void Save(QWidget* window, const QDir& folder, const QString& name) {
  for (int round = 0; round < 2; ++round) QApplication::processEvents();
  window->grab().save(folder.filePath(name));
}

// The graph panel with units on both axes: histogram and frequency polygon, with and without the
// markers, then a copy window of the last one. Each picture of the panel is a repaint, which builds
// the graph again.
void SaveGraphs(varnoka::Windows& windows, const QDir& folder) {
  varnoka::MainWindow& main_window = windows.Main();
  ChooseOptions(windows, [](varnoka::OptionsDialog& options) {
    varnoka::Control<QLineEdit>(options, "x_unit_edit").setText(QStringLiteral("秒"));
  });
  const struct {
    varnoka::GraphKind kind;
    bool markers;
    const char* file;
  } graphs[] = {{varnoka::kHistogram, false, "graph_histogram.png"},
                {varnoka::kHistogram, true, "graph_histogram_markers.png"},
                {varnoka::kFrequencyPolygon, false, "graph_polygon.png"},
                {varnoka::kFrequencyPolygon, true, "graph_polygon_markers.png"}};
  for (const auto& graph : graphs) {
    varnoka::Control<varnoka::RadioGroup>(main_window, "graph_kind_group").SetCheckedIndex(graph.kind);
    varnoka::Control<QCheckBox>(main_window, "markers_check").setChecked(graph.markers);
    varnoka::RunCommand(&main_window, [&] { main_window.DrawGraph(); });
    Save(&varnoka::Control<QWidget>(main_window, "graph_panel"), folder, graph.file);
  }
  Save(&main_window, folder, "main_window_polygon.png");
  varnoka::RunCommand(&main_window, [&] { main_window.OpenGraphCopy(); });
  Save(main_window.GraphCopies().back(), folder, "graph_copy.png");
}

// The compared file loaded into the lesson shown: each graph kind with the markers, the window with the
// relative polygon and the note of the frequency polygon, and the table-and-graph print.
void SaveComparison(varnoka::Windows& windows, SampleLessonDialogs& dialogs, const QDir& folder,
                    const QString& compared_file) {
  varnoka::MainWindow& main_window = windows.Main();
  dialogs.OpenNext(compared_file);
  varnoka::Control<QCheckBox>(main_window, "boxplot_check").setChecked(false);
  varnoka::RunCommand(&main_window, [&] { main_window.LoadComparisonFile(); });
  for (const varnoka::GraphKind kind : varnoka::kGraphKinds) {
    varnoka::Control<varnoka::RadioGroup>(main_window, "graph_kind_group").SetCheckedIndex(kind);
    varnoka::RunCommand(&main_window, [&] { main_window.DrawGraph(); });
    Save(&varnoka::Control<QWidget>(main_window, "graph_panel"), folder,
         QStringLiteral("graph_comparison_%1.png").arg(kind));
  }
  varnoka::Control<varnoka::RadioGroup>(main_window, "graph_kind_group")
      .SetCheckedIndex(varnoka::kFrequencyPolygon);
  varnoka::RunCommand(&main_window, [&] { main_window.DrawGraph(); });
  Save(&main_window, folder, "main_window_comparison_note.png");
  // The note's link to the relative polygon, as the pupil follows it.
  emit varnoka::Control<QLabel>(main_window, "graph_note_label").linkActivated(QStringLiteral("relative"));
  Save(&main_window, folder, "main_window_comparison.png");
  dialogs.PrintTo(folder.filePath("print_comparison.pdf"));
  varnoka::RunCommand(&main_window, [&] { main_window.PrintTableAndGraph(); });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3 || argc == 4 || argc > 6) {
    std::fprintf(
        stderr,
        "usage: %s <data file> <output folder> [<first class bound> <class width> [<compared file>]]\n",
        argv[0]);
    return 2;
  }
  SampleLessonDialogs dialogs(QString::fromLocal8Bit(argv[1]));
  varnoka::SetDialogService(&dialogs);
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  QDir().mkpath(folder.path());

  varnoka::Windows windows;
  varnoka::MainWindow& main_window = windows.Main();
  main_window.show();
  // A laptop's maximised window, whatever the size of the offscreen screen.
  main_window.resize(1366, 730);
  Save(&main_window, folder, "main_window_start.png");
  varnoka::RunCommand(&main_window, [&] { main_window.LoadDataFile(); });
  varnoka::Control<QPushButton>(main_window, "summary_button").click();
  if (argc >= 5) {
    varnoka::Control<QLineEdit>(main_window, "class_min_edit").setText(QString::fromLocal8Bit(argv[3]));
    varnoka::Control<QLineEdit>(main_window, "class_width_edit").setText(QString::fromLocal8Bit(argv[4]));
  }
  varnoka::Control<QCheckBox>(main_window, "markers_check").setChecked(true);
  varnoka::RunCommand(&main_window, [&] { main_window.DrawGraph(); });
  Save(&main_window, folder, "main_window.png");
  dialogs.PrintTo(folder.filePath("print_window.pdf"));
  varnoka::RunCommand(&main_window, [&] { main_window.PrintWindow(); });
  dialogs.PrintTo(folder.filePath("print_table_and_graph.pdf"));
  varnoka::RunCommand(&main_window, [&] { main_window.PrintTableAndGraph(); });
  // The table again with relative frequencies and a unit on the frequency axis.
  varnoka::Control<QCheckBox>(main_window, "relative_check").setChecked(true);
  ChooseOptions(windows, [](varnoka::OptionsDialog& options) {
    varnoka::Control<QLineEdit>(options, "y_unit_edit").setText(QStringLiteral("人"));
  });
  Save(&main_window, folder, "main_window_relative.png");
  // Every column of the table, relative frequencies as decimals, and its print.
  ChooseOptions(windows, [](varnoka::OptionsDialog& options) {
    for (const char* column : {"class_mark_check", "cumulative_check", "cumulative_relative_check"})
      varnoka::Control<QCheckBox>(options, column).setChecked(true);
    varnoka::Control<QComboBox>(options, "relative_form_combo").setCurrentIndex(1);
  });
  Save(&main_window, folder, "main_window_all_columns.png");
  dialogs.PrintTo(folder.filePath("print_all_columns.pdf"));
  varnoka::RunCommand(&main_window, [&] { main_window.PrintTableAndGraph(); });
  SaveGraphs(windows, folder);
  windows.Options().show();
  Save(&windows.Options(), folder, "options.png");

  varnoka::Control<QAction>(main_window, "create_data_action").trigger();
  varnoka::Control<QPlainTextEdit>(windows.DataEntry(), "data_memo")
      .setPlainText(QStringLiteral("52.5\n61\n48.25\n") + QString(80, '7'));
  Save(&windows.DataEntry(), folder, "data_entry.png");

  varnoka::Control<QAction>(main_window, "guide_action").trigger();
  varnoka::Control<varnoka::RadioGroup>(windows.StepMenu(), "step_group").SetCheckedIndex(2);
  windows.StepMenu().ShowChosenStep();
  Save(&windows.StepMenu(), folder, "step_menu.png");
  Save(&windows.Guide(), folder, "guide_step2.png");
  if (argc == 6) SaveComparison(windows, dialogs, folder, QString::fromLocal8Bit(argv[5]));
  return 0;
}
