#include <QApplication>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <map>

#include "core/text/error_text.h"
#include "desktop/app/guide_window.h"
#include "desktop/app/step_menu_window.h"
#include "desktop/data/data_entry_window.h"
#include "desktop/graph/graph_copy_window.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/program_style.h"
#include "desktop/widgets/spin_edit.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

class MainWindowTest : public LessonFixture {};

TEST_F(MainWindowTest, StartsWithOnlyTheMainWindowAndEmptyFields) {
  MainWindow& f = window();
  EXPECT_EQ(f.windowTitle(), "Varnoka");
  EXPECT_EQ(f.Session().Graph(), nullptr);
  EXPECT_TRUE(f.GraphCopies().empty());
  EXPECT_TRUE(f.Session().First().values.Empty());
  for (const char* empty : {"file_name_edit", "data_count_edit", "class_min_edit", "class_width_edit"})
    EXPECT_TRUE(Control<QLineEdit>(f, empty).text().isEmpty()) << empty;
  EXPECT_EQ(Control<RadioGroup>(f, "graph_kind_group").CheckedIndex(), 0);
  EXPECT_FALSE(Control<QCheckBox>(f, "relative_check").isChecked());
  EXPECT_FALSE(Control<QCheckBox>(f, "markers_check").isChecked());
  const auto* values = f.findChild<TextGrid*>("summary_grid");  // made when first needed
  EXPECT_TRUE(!values || values->isHidden());
  EXPECT_TRUE(Control<QPushButton>(f, "guide_button").isHidden());
  EXPECT_TRUE(Control<QPlainTextEdit>(f, "problem_memo").toPlainText().isEmpty());
  EXPECT_FALSE(Control<QAction>(f, "undo_action").isEnabled());
  EXPECT_FALSE(Control<QAction>(f, "redo_action").isEnabled());
  EXPECT_FALSE(windows_.HasOptions());  // the other windows are made when first needed
  for (QWidget* other : std::initializer_list<QWidget*>{&windows_.StepMenu(), &windows_.Guide(),
                                                        &windows_.DataEntry(), &windows_.Options()})
    EXPECT_FALSE(other->isVisible()) << other->windowTitle().toStdString();
}

// A control's rectangle in the window's coordinates.
QRect InWindow(const QWidget& control) {
  return {control.mapTo(control.window(), QPoint(0, 0)), control.size()};
}

// The part of a control's rectangle that shows: a control in a scroll area is cut by its viewport.
QRect ShownInWindow(const QWidget& control) {
  QRect shown = InWindow(control);
  for (const QWidget* around = control.parentWidget(); around; around = around->parentWidget())
    shown &= InWindow(*around);
  return shown;
}

// The main window with its client area at `client` (the menu bar above it), laid out.
void ResizeClient(MainWindow& window, QSize client) {
  window.resize(client + QSize(0, window.menuBar()->height()));
  SettleLayouts();
}

// The table with every column the options offer and 15 classes, the values and the graph shown.
void ShowAWideTable(OptionsDialog& options, MainWindow& window) {
  for (const char* column :
       {"class_mark_check", "relative_check", "cumulative_check", "cumulative_relative_check"})
    Control<QCheckBox>(options, column).setChecked(true);
  options.Accept();
  Control<QLineEdit>(window, "class_width_edit").setText("3");
  window.DrawGraph();
  Control<QAction>(window, "summary_action").trigger();
  SettleLayouts();
}

// The graph takes the room the data, the table and the values leave, at every size of the window: it stands
// beside them while it keeps at least 40 % of the width and goes below them at full width otherwise,
// never over the table; the panel reaches the window's right and bottom edges but for the note's row.
TEST_F(MainWindowTest, TheGraphTakesTheRoomTheLessonLeaves) {
  MainWindow& f = window();
  LoadData("130\n131\n140\n152.5\n171\n");
  const QWidget& panel = Control<QWidget>(f, "graph_panel");
  const QWidget& table = Control<QWidget>(f, "table_grid");
  const auto expect_graph_takes_the_room = [&](QSize client, bool below) {
    SCOPED_TRACE(testing::Message() << client.width() << "×" << client.height());
    ResizeClient(f, client);
    const QRect graph = InWindow(panel);
    EXPECT_FALSE(graph.intersects(ShownInWindow(table)));
    EXPECT_GE(graph.width(), 0.4 * client.width());
    EXPECT_EQ(graph.top() > ShownInWindow(table).bottom(), below);
    EXPECT_GE(graph.right(), f.width() - 20);
    EXPECT_GE(graph.bottom(), f.height() - 60);
  };
  for (const QSize client : {QSize(1007, 680), QSize(1366, 720), QSize(1904, 1000)})
    expect_graph_takes_the_room(client, false);
  // Every column of the table with 15 classes leaves a laptop's graph too narrow beside it.
  ShowAWideTable(windows_.Options(), f);
  expect_graph_takes_the_room({1007, 680}, true);
  expect_graph_takes_the_room({1904, 1000}, false);
}

// Growing the window grows the graph alone: the data, the table and their boxes keep their places.
TEST_F(MainWindowTest, OnlyTheGraphGrowsWithTheWindow) {
  MainWindow& f = window();
  ResizeClient(f, {1007, 680});
  const char* const steady[] = {"data_grid", "table_grid", "load_button", "class_min_edit", "problem_title_label"};
  std::map<std::string, QRect> before;
  for (const char* name : steady) before[name] = InWindow(Control<QWidget>(f, name));
  const QSize panel = Control<QWidget>(f, "graph_panel").size();
  ResizeClient(f, {1400, 1000});
  const QSize grown = Control<QWidget>(f, "graph_panel").size();
  EXPECT_EQ(grown.width(), panel.width() + 393);
  EXPECT_GE(grown.height(), panel.height() + 300);
  for (const char* name : {"table_grid", "load_button", "class_min_edit", "problem_title_label"})
    EXPECT_EQ(InWindow(Control<QWidget>(f, name)), before[name]) << name;
  EXPECT_EQ(InWindow(Control<QWidget>(f, "emblem_picture")).right(), f.width() - 9);
}

// The rectangles of the window's controls, by name.
std::map<QString, QRect> ControlRectangles(const MainWindow& window) {
  std::map<QString, QRect> rectangles;
  for (const QWidget* control : Control<QWidget>(window, "client").findChildren<QWidget*>())
    if (!control->objectName().isEmpty()) rectangles[control->objectName()] = InWindow(*control);
  return rectangles;
}

// Ctrl++ twice shows the lesson at 150 %: every text, table column and the graph's drawing grow with it,
// the cells stay; Ctrl+0 gives back the window as it was. Zooming stops at either end, and a zoomed
// window stays on the screen.
TEST_F(MainWindowTest, ZoomEnlargesTheWholeLessonAndComesBackExactly) {
  MainWindow& f = window();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  LoadData("130\n131\n140\n152.5\n");
  Control<QAction>(f, "summary_action").trigger();
  f.DrawGraph();
  SettleLayouts();
  const std::map<QString, QRect> designed = ControlRectangles(f);
  const TextGrid& table = Control<TextGrid>(f, "table_grid");
  const int class_column = table.columnWidth(0);
  const std::string first_class = table.Cell(0, 1);

  QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(&f, Qt::Key_Semicolon, Qt::ControlModifier);  // Ctrl++ on a Japanese keyboard
  SettleLayouts();
  ASSERT_EQ(f.ZoomPercent(), 150);
  EXPECT_EQ(Control<QWidget>(f, "load_button").font().pixelSize(), 18);
  EXPECT_GE(Control<QWidget>(f, "load_button").height(), designed.at("load_button").height() * 1.25);
  EXPECT_EQ(Control<QWidget>(f, "data_title_label").font().pixelSize(), 29);
  EXPECT_EQ(Control<QWidget>(f, "problem_memo").height(), 98);  // 65 × 1.5
  EXPECT_EQ(f.menuBar()->font().pixelSize(), 18);
  int share_font = 0;  // 「クラスに配る」 opens at the window's zoom
  QTimer::singleShot(0, [&share_font] {
    QWidget* dialog = QApplication::activeModalWidget();
    share_font = Control<QLabel>(*dialog, "status_label").font().pixelSize();
    dialog->close();
  });
  Control<QAction>(f, "share_action").trigger();
  EXPECT_EQ(share_font, 18);
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_NEAR(table.columnWidth(0), class_column * 1.5, 3);
  EXPECT_EQ(table.Cell(0, 1), first_class);
  EXPECT_GE(Control<QWidget>(f, "summary_grid").width(), designed.at("summary_grid").width() * 1.4);
  const PaintBox& panel = Control<PaintBox>(f, "graph_panel");
  EXPECT_LT(panel.DrawingSize().width(), panel.width());  // drawn larger, its labels whole in its height
  EXPECT_GE(panel.DrawingSize().height(), std::min(kDesignedGraphHeight, panel.height()));

  QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(f.ZoomPercent(), 200);
  EXPECT_TRUE(f.screen()->availableGeometry().contains(f.geometry()));
  QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(f.ZoomPercent(), 150);
  QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
  QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
  SettleLayouts();
  EXPECT_EQ(f.ZoomPercent(), 100);
  EXPECT_EQ(ControlRectangles(f), designed);
  EXPECT_EQ(table.columnWidth(0), class_column);
}

// The grids show every column, and every row in a window tall enough; in a short one the table keeps its
// header in view and scrolls its rows.
TEST_F(MainWindowTest, GridsShowEveryColumnAndEveryRowInATallWindow) {
  MainWindow& f = window();
  LoadData("130\n131\n140\n152.5\n171\n");
  ShowAWideTable(windows_.Options(), f);
  const TextGrid& table = Control<TextGrid>(f, "table_grid");
  const TextGrid& values = Control<TextGrid>(f, "summary_grid");
  ResizeClient(f, {1366, 1000});
  for (const TextGrid* grid : {&table, &values}) {
    EXPECT_EQ(grid->width(), grid->ColumnsWidthWithFrame()) << grid->objectName().toStdString();
    EXPECT_EQ(grid->height(), grid->RowsHeightWithFrame()) << grid->objectName().toStdString();
  }
  ResizeClient(f, {1366, 500});
  EXPECT_LT(table.height(), table.RowsHeightWithFrame());
  EXPECT_EQ(table.width(), table.ColumnsWidthWithFrame() + table.verticalScrollBar()->width());
  // A new load with one mode has fewer values rows: the grid fits them when they are shown.
  ResizeClient(f, {1366, 1000});
  const int rows_before = values.RowCount();
  LoadData("1\n2\n2\n");
  Control<QAction>(f, "summary_action").trigger();
  SettleLayouts();
  ASSERT_LT(values.RowCount(), rows_before);
  EXPECT_EQ(values.height(), values.RowsHeightWithFrame());
}

// Tab walks the lesson: load, the class boxes, the table, the graph.
// The control that has the focus, a radio button standing for its group.
QString FocusedControl() {
  QWidget* focused = QApplication::focusWidget();
  if (qobject_cast<QRadioButton*>(focused)) focused = focused->parentWidget();
  return focused ? focused->objectName() : QString();
}

// Tab walks the lesson's order and leaves the grids (their cells are for the arrow keys); the focus
// ring shows where it is.
TEST_F(MainWindowTest, TabWalksTheLessonAndTheFocusRingShowsWhere) {
  UseProgramStyle(*qApp);
  MainWindow& f = window();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_EQ(FocusedControl(), "load_button") << "the window opens with the focus on the load";
  QStringList walked;
  for (int step = 0; step < 12; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << FocusedControl();
  }
  EXPECT_EQ(walked, QStringList({"summary_button", "class_min_edit", "class_width_edit", "relative_check",
                                 "build_table_button", "graph_kind_group", "markers_check", "boxplot_check",
                                 "draw_graph_button", "copy_graph_button", "table_grid", "data_grid"}));

  QWidget& load = Control<QWidget>(f, "load_button");
  load.setFocus();
  QApplication::processEvents();
  const QImage window = f.grab().toImage();
  const QRect around = QRect(load.mapTo(&f, QPoint(0, 0)), load.size()).adjusted(-3, -3, 3, 3);
  int ring = 0;
  for (int x = around.left(); x <= around.right(); ++x)
    for (int y : {around.top(), around.top() + 1, around.bottom() - 1, around.bottom()})
      ring += QColor(window.pixel(x, y)).red() > 200 && QColor(window.pixel(x, y)).blue() < 80;
  EXPECT_GT(ring, around.width()) << "no orange ring along the focused button's edges";
}

// Tab and Shift+Tab leave the 問題 box for the controls around it, and type nothing into the problem.
TEST_F(MainWindowTest, TabAndShiftTabLeaveTheProblemBox) {
  MainWindow& f = window();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QPlainTextEdit& problem = Control<QPlainTextEdit>(f, "problem_memo");
  const struct {
    Qt::KeyboardModifiers modifiers;
    QString next;
  } cases[] = {{Qt::NoModifier, "load_button"}, {Qt::ShiftModifier, "data_count_edit"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next.toStdString());
    problem.setPlainText("身長を比べよう");
    problem.setFocus();
    QTest::keyClick(&problem, Qt::Key_Tab, c.modifiers);
    EXPECT_EQ(FocusedControl(), c.next);
    EXPECT_EQ(problem.toPlainText(), "身長を比べよう");
  }
}

// Every button has an access key of its own, none taken by a menu; 「代表値の計算」 is also a menu item.
TEST_F(MainWindowTest, ButtonsHaveTheirOwnAccessKeysAndTheValuesAShortcut) {
  QStringList keys;
  for (QAction* menu : window().menuBar()->actions()) keys << QKeySequence::mnemonic(menu->text()).toString();
  for (const char* name :
       {"load_button", "summary_button", "build_table_button", "draw_graph_button", "copy_graph_button"}) {
    const QKeySequence key = QKeySequence::mnemonic(Control<QAbstractButton>(window(), name).text());
    EXPECT_FALSE(key.isEmpty()) << name;
    EXPECT_FALSE(keys.contains(key.toString())) << name << " shares " << key.toString().toStdString();
    keys << key.toString();
  }
  LoadData("130\n131\n140\n");
  Control<QAction>(window(), "summary_action").trigger();
  EXPECT_TRUE(Control<QWidget>(window(), "summary_grid").isVisibleTo(&window()));
}

TEST_F(MainWindowTest, EnterInAClassBoxBuildsTheTable) {
  LoadData("130\n131\n140\n");
  for (QLineEdit* box :
       {&Control<QLineEdit>(window(), "class_min_edit"), &Control<QLineEdit>(window(), "class_width_edit")}) {
    LoadData("130\n131\n140\n");
    emit box->returnPressed();
    EXPECT_NE(window().Session().Table(), nullptr);
  }
  Control<QLineEdit>(window(), "class_width_edit").setText("0");
  emit Control<QLineEdit>(window(), "class_width_edit").returnPressed();
  EXPECT_FALSE(MessageTexts().empty());  // the table's own message, in a box
}

// A file dropped on the window or named on the command line loads as the open dialog's choice does;
// a file that cannot be read shows the load's message.
TEST_F(MainWindowTest, DroppedAndCommandLineFilesLoad) {
  auto drop = [this](const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(500, 500), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(500, 500), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    QApplication::processEvents();
  };
  drop(WriteFile("dropped.dat", "1\n2\n3\n"));
  EXPECT_EQ(Control<QLineEdit>(window(), "data_count_edit").text(), "3");
  windows_.LoadAtStartUp(WriteFile("named.dat", "5\n6\n"));
  EXPECT_EQ(Control<QLineEdit>(window(), "data_count_edit").text(), "2");
  EXPECT_TRUE(MessageTexts().empty());
  windows_.LoadAtStartUp(folder_.filePath("missing.dat"));
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(Control<QLineEdit>(window(), "data_count_edit").text(), "2");  // the lesson stays
}

// Every cell of a grid, row by row.
std::vector<std::string> GridCells(const TextGrid& grid) {
  std::vector<std::string> cells;
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColumnCount(); ++col) cells.push_back(grid.Cell(col, row));
  return cells;
}

// What the pupil sees of a lesson: every box and choice (the options dialog's too), the grids, the graph
// panel's picture and the kept graphs' windows.
struct Screen {
  std::map<QString, QString> boxes;
  std::vector<std::string> data, table, values;
  bool values_shown = false;
  QImage graph;
  std::size_t copies = 0;
  bool operator==(const Screen&) const = default;
};

Screen ScreenOf(Windows& windows) {
  MainWindow& f = windows.Main();
  Screen screen;
  const QWidget& client = Control<QWidget>(f, "client");
  for (const QLineEdit* box : client.findChildren<QLineEdit*>())
    screen.boxes[box->objectName()] = box->text();
  for (const QCheckBox* check : client.findChildren<QCheckBox*>())
    screen.boxes[check->objectName()] = check->isChecked() ? "checked" : "";
  screen.boxes["graph_kind_group"] =
      QString::number(Control<RadioGroup>(f, "graph_kind_group").CheckedIndex());
  screen.boxes["problem_memo"] = Control<QPlainTextEdit>(f, "problem_memo").toPlainText();
  for (const char* option : {"x_unit_edit", "y_unit_edit"})
    screen.boxes[option] = Control<QLineEdit>(windows.Options(), option).text();
  screen.boxes["tick_step_spin"] = Control<SpinEdit>(windows.Options(), "tick_step_spin").text();
  screen.data = GridCells(Control<TextGrid>(f, "data_grid"));
  screen.table = GridCells(Control<TextGrid>(f, "table_grid"));
  if (const auto* values = f.findChild<TextGrid*>("summary_grid")) {
    screen.values = GridCells(*values);
    screen.values_shown = values->isVisibleTo(&f);
  }
  screen.graph = Control<PaintBox>(f, "graph_panel").Surface();
  screen.copies = f.GraphCopies().size();
  return screen;
}

// 「授業の保存」 keeps the whole screen in a lesson file; 「授業を開く」 or the command line brings it back
// over another lesson exactly, with its own values (the data file may have changed since).
TEST_F(MainWindowTest, ALessonFileSavedFromTheWindowOpensBackIdentically) {
  MainWindow& f = window();
  LoadData("身長(cm)\n152.3\n148.1\n160.2\n139.9\n155.0\n");
  Control<QPlainTextEdit>(f, "problem_memo").setPlainText(QStringLiteral("いちばん多いのはどの階級？"));
  Control<QLineEdit>(f, "class_min_edit").setText(QStringLiteral("135"));
  Control<QLineEdit>(f, "class_width_edit").setText(QStringLiteral("10"));
  Control<QCheckBox>(f, "relative_check").setChecked(true);
  Control<RadioGroup>(f, "graph_kind_group").SetCheckedIndex(kFrequencyPolygon);
  Control<QCheckBox>(f, "markers_check").setChecked(true);
  Control<QLineEdit>(windows_.Options(), "y_unit_edit").setText(QStringLiteral("人"));
  Control<SpinEdit>(windows_.Options(), "tick_step_spin").SetValue(2);
  windows_.Options().Accept();
  Click(&MainWindow::DrawGraph);
  Click(&MainWindow::OpenGraphCopy);
  Control<QAction>(f, "summary_action").trigger();
  ASSERT_NE(f.Session().Graph(), nullptr);
  const Screen saved = ScreenOf(windows_);
  EXPECT_EQ(saved.boxes.at("x_unit_edit"), "cm");  // the unit of the data file's header

  const QString lesson = folder_.filePath(QStringLiteral("身長.varnoka"));
  dialogs_.AnswerSave(lesson);
  Control<QAction>(f, "save_lesson_action").trigger();
  ASSERT_EQ(dialogs_.save_requests().size(), 1u);
  EXPECT_EQ(dialogs_.save_requests()[0].filter, "授業|*.varnoka");
  EXPECT_EQ(dialogs_.save_requests()[0].default_suffix, "varnoka");
  EXPECT_EQ(dialogs_.save_requests()[0].suggested_path, folder_.filePath("data.varnoka"));

  const auto another_lesson = [&] {
    LoadData("1\n2\n3\n");
    Control<QPlainTextEdit>(f, "problem_memo").setPlainText(QStringLiteral("別の問題"));
    Control<QCheckBox>(f, "markers_check").setChecked(false);
    ASSERT_NE(ScreenOf(windows_), saved);
  };
  another_lesson();
  dialogs_.AnswerOpen(lesson);
  Control<QAction>(f, "open_lesson_action").trigger();
  EXPECT_EQ(dialogs_.open_filters().back(), "授業|*.varnoka|すべてのファイル|*");
  EXPECT_EQ(ScreenOf(windows_), saved);
  another_lesson();
  windows_.LoadAtStartUp(lesson);
  EXPECT_EQ(ScreenOf(windows_), saved);
  EXPECT_TRUE(MessageTexts().empty());

  // A broken file leaves the lesson as it was.
  dialogs_.AnswerOpen(WriteFile(QStringLiteral("壊れた.varnoka"), "{\"format\": \"varnoka-lesson\""));
  Control<QAction>(f, "open_lesson_action").trigger();
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].toStdString(),
            StandardErrorText("授業ファイル「壊れた.varnoka」を読めません: JSON として読めません（1 行目）"));
  EXPECT_EQ(ScreenOf(windows_), saved);
}

// A lesson file whose tick step the graph cannot use opens with the nearest it can, and says so.
TEST_F(MainWindowTest, ALessonFileWithTickStep30OpensWith20AndAWarning) {
  LoadData("1\n2\n3\n4\n");
  Click(&MainWindow::DrawGraph);
  std::string text = window().Document().FileText();
  const std::size_t step = text.find("\"tick_step\": 5");
  ASSERT_NE(step, std::string::npos);
  text.replace(step, std::string("\"tick_step\": 5").size(), "\"tick_step\": 30");
  dialogs_.AnswerOpen(WriteFile(QStringLiteral("刻み幅.varnoka"), text));
  Control<QAction>(window(), "open_lesson_action").trigger();
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{QString::fromStdString(TickStepBroughtIntoRangeMessage(30, 20))});
  EXPECT_EQ(dialogs_.messages()[0].kind, MessageKind::Warning);
  EXPECT_EQ(Control<SpinEdit>(windows_.Options(), "tick_step_spin").text(), "20");
  ASSERT_NE(window().Session().Graph(), nullptr);
  EXPECT_EQ(window().Session().Graph()->record.tick_step, 20);
}

// 「相対度数付き」 builds the table shown again with its column, and without it.
TEST_F(MainWindowTest, RelativeColumnSwitchRebuildsTheShownTable) {
  LoadData("1\n2\n3\n4\n");
  Click(&MainWindow::BuildFrequencyTable);
  const TextGrid& table = Control<TextGrid>(window(), "table_grid");
  for (const bool relative : {true, false}) {
    Control<QCheckBox>(window(), "relative_check").click();
    ASSERT_EQ(table.ColumnCount(), relative ? 3 : 2) << relative;
    EXPECT_EQ(table.Cell(table.ColumnCount() - 1, 0), relative ? "相対度数(%)" : "度数");
  }
  EXPECT_TRUE(MessageTexts().empty());
}

// A new first set ends a comparison: the row of the sets' names goes and a warning says so.
TEST_F(MainWindowTest, ANewFirstSetEndsTheComparisonWithAWarning) {
  LoadData("1\n2\n6\n");
  dialogs_.AnswerOpen(WriteFile("last_year.dat", "3\n4\n8\n9\n"));
  Click(&MainWindow::LoadComparisonFile);
  ASSERT_FALSE(Control<QLineEdit>(window(), "compared_name_edit").isHidden());
  LoadData("5\n");
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{QString::fromStdString(ComparisonEndedMessage("last_year"))});
  EXPECT_FALSE(window().Session().Compared());
  for (const char* row : {"comparison_label", "compared_name_edit", "compared_count_label"})
    EXPECT_TRUE(Control<QWidget>(window(), row).isHidden()) << row;
  EXPECT_FALSE(Control<QAction>(window(), "stop_comparison_action").isEnabled());
}

// 元に戻す walks a whole lesson back, one screen at a time (a run of typing in the class boxes is one
// step), with Ctrl+Z also in the box being typed in; やり直し (Ctrl+Y, Ctrl+Shift+Z) walks it forward.
TEST_F(MainWindowTest, UndoAndRedoWalkAWholeLessonScreenByScreen) {
  MainWindow& f = window();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  LoadData("130\n131\n140\n152.5\n171\n");
  std::vector<Screen> screens{ScreenOf(windows_)};
  QLineEdit& width = Control<QLineEdit>(f, "class_width_edit");
  width.setFocus();
  width.selectAll();
  QTest::keyClicks(&width, "20");
  screens.push_back(ScreenOf(windows_));
  Click(&MainWindow::BuildFrequencyTable);
  screens.push_back(ScreenOf(windows_));
  Click(&MainWindow::DrawGraph);
  screens.push_back(ScreenOf(windows_));
  for (std::size_t i = 1; i < screens.size(); ++i) ASSERT_NE(screens[i], screens[i - 1]) << i;
  EXPECT_EQ(screens[1].boxes.at("class_width_edit"), "20");

  width.setFocus();
  for (std::size_t back = screens.size() - 1; back-- > 0;) {
    QTest::keyClick(&width, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ScreenOf(windows_), screens[back]) << "undone to " << back;
  }
  EXPECT_TRUE(Control<QAction>(f, "redo_action").isEnabled());
  for (std::size_t forward = 1; forward < screens.size(); ++forward) {
    if (forward % 2)
      QTest::keyClick(&width, Qt::Key_Y, Qt::ControlModifier);
    else
      QTest::keyClick(&width, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ScreenOf(windows_), screens[forward]) << "redone to " << forward;
  }
  EXPECT_FALSE(Control<QAction>(f, "redo_action").isEnabled());
  EXPECT_TRUE(MessageTexts().empty());
}

// Saving needs a lesson: without data the save says so and asks for no file.
TEST_F(MainWindowTest, SavingALessonNeedsData) {
  Control<QAction>(window(), "save_lesson_action").trigger();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{QString::fromUtf8(kNoDataWarning)});
  EXPECT_TRUE(dialogs_.save_requests().empty());
}

TEST_F(MainWindowTest, HelpMenuOpensTheStepGuide) {
  Control<QAction>(window(), "guide_action").trigger();
  EXPECT_TRUE(windows_.StepMenu().isVisible());
}

// Every menu and item has an access key; the lesson's frequent commands have shortcuts.
TEST_F(MainWindowTest, MenusHoldEveryCommandWithAccessKeysAndShortcuts) {
  QStringList captions;
  for (QAction* entry : window().menuBar()->actions()) {
    captions << entry->text();
    for (QAction* item : entry->menu()->actions())
      captions << "  " + item->text() + " " + item->shortcut().toString();
  }
  EXPECT_EQ(captions, QStringList({"ファイル(&F)",
                                   "  データの読み込み(&O) Ctrl+O",
                                   "  データの作成(&N) Ctrl+N",
                                   "  比較するデータの読み込み(&C) ",
                                   "  比較をやめる(&E) ",
                                   "  授業の保存(&S) Ctrl+S",
                                   "  授業を開く(&L) ",
                                   "  クラスに配る(&K) ",
                                   "  終了(&X) Ctrl+Q",
                                   "編集(&E)",
                                   "  元に戻す(&U) Ctrl+Z",
                                   "  やり直し(&R) Ctrl+Y",
                                   "印刷(&P)",
                                   "  フォーム全体(&W) ",
                                   "  ヒストグラム(&H) Ctrl+P",
                                   "   ",
                                   "  ワークシートにQRコードを付ける(&Q) ",
                                   "表示(&V)",
                                   "  代表値の計算(&R) Ctrl+R",
                                   "   ",
                                   "  拡大(&I) Ctrl++",
                                   "  縮小(&O) Ctrl+-",
                                   "  標準の大きさ(&N) Ctrl+0",
                                   "ヒストグラム(&G)",
                                   "  オプション(&O) ",
                                   "ヘルプ(&H)",
                                   "  使い方(&U) F1",
                                   "  バージョン情報(&A) "}));
  EXPECT_EQ(Control<QAction>(window(), "copy_graph_action").text(), "クリップボードへコピー");
  EXPECT_EQ(Control<QAction>(window(), "copy_table_action").text(), "クリップボードへコピー");
}

TEST_F(MainWindowTest, AboutBoxShowsFourLinesAndOneOkButton) {
  Control<QAction>(window(), "about_action").trigger();
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  const Message& about = dialogs_.messages()[0];
  EXPECT_EQ(about.kind, MessageKind::Information);
  EXPECT_EQ(about.title, "情報");
  EXPECT_EQ(about.buttons, QStringList{"OK"});
  const QStringList lines = about.text.split("\r\n");
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "Varnoka Ver 1.0.0");
  EXPECT_TRUE(lines[1].startsWith("製作者：") && lines[1].contains("，"));
  EXPECT_TRUE(lines[2].isEmpty());
  EXPECT_TRUE(lines[3].startsWith("Email:"));
}

TEST_F(MainWindowTest, LoadMenuItemRunsTheLoadWithItsOpenDialog) {
  dialogs_.AnswerOpen(WriteFile("values.dat", "7\n"));
  Control<QAction>(window(), "load_action").trigger();
  EXPECT_EQ(dialogs_.open_filters(), std::vector<QString>{"データ|*.dat;*.csv;*.txt|すべてのファイル|*"});
  EXPECT_EQ(Control<QLineEdit>(window(), "data_count_edit").text(), "1");
}

// Ending the program (closing the main window or "終了") asks first while typed data is not saved.
TEST_F(MainWindowTest, EndingAsksBeforeTypedDataIsLost) {
  EXPECT_TRUE(windows_.MayEnd());
  Control<QPlainTextEdit>(windows_.DataEntry(), "data_memo").setPlainText("152.3\n");
  dialogs_.AnswerQuestion(2);  // キャンセル
  EXPECT_FALSE(window().close());
  EXPECT_EQ(dialogs_.messages().back().buttons, QStringList({"保存", "保存しない", "キャンセル"}));
  dialogs_.AnswerQuestion(2);
  Control<QAction>(window(), "exit_action").trigger();
  EXPECT_EQ(dialogs_.messages().size(), 2u);
  dialogs_.AnswerQuestion(1);  // 保存しない
  EXPECT_TRUE(window().close());
}

TEST_F(MainWindowTest, WindowMenuCommandsShowTheirWindowsOnceWithoutModality) {
  const std::pair<QAction*, QWidget*> commands[] = {
      {&Control<QAction>(window(), "create_data_action"), &windows_.DataEntry()},
      {&Control<QAction>(window(), "options_action"), &windows_.Options()}};
  for (const auto& [item, window] : commands) {
    item->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    window->close();
    EXPECT_FALSE(window->isVisible());
    item->trigger();
    EXPECT_TRUE(window->isVisible());
  }
  EXPECT_TRUE(window().isEnabled());
}

TEST_F(MainWindowTest, SecondaryWindowsHaveTheirCaptions) {
  EXPECT_EQ(windows_.StepMenu().windowTitle(), "使い方");
  EXPECT_EQ(windows_.Guide().windowTitle(), "使い方ガイド");
  EXPECT_EQ(windows_.DataEntry().windowTitle(), "データの作成");
  EXPECT_EQ(windows_.Options().windowTitle(), "ヒストグラムのオプション");
  EXPECT_EQ(windows_.DataEntry().size(), QSize(611, 573));
}

}  // namespace
}  // namespace varnoka
