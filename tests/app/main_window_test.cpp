/*
 * Checks the main window from its first state through layout, tab order, loading, menus and the
 * question before ending. The tests act on the widgets as a user would, by triggering actions,
 * sending events or emitting signals, and then read the widgets and the messages recorded in
 * dialogs_. An answer that a dialog will need is set in dialogs_ before the step that opens it.
 */
#include <QApplication>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "app/guide_window.h"
#include "app/step_menu_window.h"
#include "data/data_entry_window.h"
#include "graph/graph_copy_window.h"
#include "graph/options_window.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

class MainWindowTest : public LessonFixture {};

TEST_F(MainWindowTest, StartsWithOnlyTheMainWindowAndEmptyFields) {
  form().show();
  MainWindow& f = form();
  EXPECT_EQ(f.windowTitle(), "Varnoka");
  EXPECT_EQ(f.Client()->size(), QSize(1007, 680));
  EXPECT_EQ(f.Session().Graph(), nullptr);
  EXPECT_EQ(f.copy_counter_, 0);
  EXPECT_TRUE(f.Session().First().lesson.Empty());
  EXPECT_EQ(f.class_width_edit_->text(), "5");
  for (QLineEdit* edit : {f.file_name_edit_, f.data_count_edit_, f.class_min_edit_})
    EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_EQ(f.graph_kind_group_->ItemIndex(), 0);
  EXPECT_FALSE(f.relative_check_->isChecked());
  EXPECT_FALSE(f.markers_check_->isChecked());
  EXPECT_TRUE(f.SummaryGrid()->isHidden());
  EXPECT_TRUE(f.guide_button_->isHidden());
  EXPECT_TRUE(f.problem_memo_->toPlainText().isEmpty());
  // This has to stand before the loop below, because calling windows_.Options() there makes the
  // window.
  EXPECT_FALSE(windows_.HasOptions());  // the other windows are made when first needed
  for (QWidget* other : std::initializer_list<QWidget*>{&windows_.StepMenu(), &windows_.Guide(),
                                                        &windows_.DataEntry(), &windows_.Options()})
    EXPECT_FALSE(other->isVisible()) << other->windowTitle().toStdString();
}

TEST_F(MainWindowTest, ControlsStandWhereDesignedAndStayThereOnResize) {
  MainWindow& f = form();
  const std::pair<QWidget*, QRect> designed[] = {
      {f.data_grid_, {48, 136, 265, 137}},       {f.table_grid_, {400, 216, 193, 129}},
      {f.load_button_, {88, 80, 161, 25}},       {f.graph_panel_, {672, 144, 289, 225}},
      {f.graph_kind_group_, {704, 64, 217, 73}}, {f.emblem_picture_, {944, 8, 57, 57}},
      {f.problem_memo_, {72, 8, 505, 65}},       {f.copy_graph_button_, {752, 392, 137, 33}},
  };
  f.show();
  // 600 by 400 is smaller than the designed 1007 by 680, and several controls lie beyond it, such
  // as the emblem at x 944. They must neither move nor shrink to fit.
  f.resize(600, 400);
  // Lets pending resize and layout events run before the geometry is read.
  QApplication::processEvents();
  for (const auto& [control, geometry] : designed) EXPECT_EQ(control->geometry(), geometry);
}

// Beyond its designed size the panel takes the room; the emblem keeps to the corner, the copy button
// stays under the panel's centre, the left part stays where it is.
TEST_F(MainWindowTest, GraphPanelGrowsWithTheWindow) {
  MainWindow& f = form();
  f.show();
  f.resize(1400, 1000);
  QApplication::processEvents();
  const QSize growth = f.Client()->size() - QSize(1007, 680);
  // The width grows by 1400 - 1007 = 393. The height has only a lower bound here, and the
  // rectangles below use its measured growth.
  ASSERT_EQ(growth.width(), 393);
  ASSERT_GT(growth.height(), 200);
  EXPECT_EQ(f.graph_panel_->geometry(), QRect(672, 144, 289 + 393, 225 + growth.height()));
  EXPECT_EQ(f.emblem_picture_->geometry(), QRect(944 + 393, 8, 57, 57));
  // Staying centred under the panel means moving by half of its growth, 393 / 2 = 196 in whole
  // pixels, whereas the emblem at the right edge moves by the full 393.
  EXPECT_EQ(f.copy_graph_button_->geometry(), QRect(752 + 196, 392 + growth.height(), 137, 33));
  EXPECT_EQ(f.table_grid_->geometry(), QRect(400, 216, 193, 129));
}

// Tab walks the lesson: load, the class boxes, the table, the graph.
TEST_F(MainWindowTest, TabOrderFollowsTheLesson) {
  MainWindow& f = form();
  const std::vector<QWidget*> expected = {f.load_button_,        f.class_min_edit_, f.class_width_edit_,
                                          f.build_table_button_, f.relative_check_, f.draw_graph_button_};
  QWidget* control = f.load_button_;
  for (QWidget* next : expected) {
    while (control->focusPolicy() == Qt::NoFocus) control = control->nextInFocusChain();
    EXPECT_EQ(control, next);
    control = control->nextInFocusChain();
  }
}

TEST_F(MainWindowTest, EnterInAClassBoxBuildsTheTable) {
  LoadData("130\n131\n140\n");
  for (QLineEdit* box : {form().class_min_edit_, form().class_width_edit_}) {
    // Each box starts from a fresh load, so that the second Enter does not work on the session the
    // first one left.
    LoadData("130\n131\n140\n");
    emit box->returnPressed();
    EXPECT_NE(form().Session().Table(), nullptr);
  }
  form().class_width_edit_->setText("0");
  emit form().class_width_edit_->returnPressed();
  EXPECT_FALSE(MessageTexts().empty());  // the table's own message, in a box
}

// A file dropped on the window or named on the command line loads as the open dialog's choice does;
// a file that cannot be read shows the load's message.
TEST_F(MainWindowTest, DroppedAndCommandLineFilesLoad) {
  auto drop = [this](const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The enter event goes first and must be accepted, because Qt offers a drop only to a widget
    // that accepted the drag.
    QDragEnterEvent enter(QPoint(500, 500), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(500, 500), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &drop);
    // Runs events that the drop may have posted before the count is read.
    QApplication::processEvents();
  };
  drop(WriteFile("dropped.dat", "1\n2\n3\n"));
  EXPECT_EQ(form().data_count_edit_->text(), "3");
  windows_.LoadAtStartUp(WriteFile("named.dat", "5\n6\n"));
  EXPECT_EQ(form().data_count_edit_->text(), "2");
  EXPECT_TRUE(MessageTexts().empty());
  // The two loads above left no message, so the single one counted next comes from this missing
  // file.
  windows_.LoadAtStartUp(folder_.filePath("missing.dat"));
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(form().data_count_edit_->text(), "2");  // the lesson stays
}

TEST_F(MainWindowTest, HelpMenuOpensTheStepGuide) {
  form().show();
  form().guide_action_->trigger();
  EXPECT_TRUE(windows_.StepMenu().isVisible());
}

// Every menu and item has an access key; the lesson's frequent commands have shortcuts.
TEST_F(MainWindowTest, MenusHoldEveryCommandWithAccessKeysAndShortcuts) {
  QStringList captions;
  for (QAction* entry : form().menuBar()->actions()) {
    captions << entry->text();
    // Flattens the menus into one list, with items indented by two spaces. An item without a
    // shortcut still ends in a space, and a separator would appear as an entry of three spaces.
    // Each entry of the menu bar must have a menu, as it is used unchecked.
    for (QAction* item : entry->menu()->actions())
      captions << "  " + item->text() + " " + item->shortcut().toString();
  }
  EXPECT_EQ(captions,
            QStringList({"ファイル(&F)", "  データの読み込み(&O) Ctrl+O", "  データの作成(&N) Ctrl+N",
                         "  比較するデータの読み込み(&C) ", "  比較をやめる(&E) ", "  終了(&X) Ctrl+Q",
                         "印刷(&P)", "  フォーム全体(&W) ", "  ヒストグラム(&H) Ctrl+P", "ヒストグラム(&G)",
                         "  オプション(&O) ", "ヘルプ(&H)", "  使い方(&U) F1", "  バージョン情報(&A) "}));
  // These two actions are not among the menu bar's entries compared above, so their texts are
  // checked separately.
  EXPECT_EQ(form().copy_graph_action_->text(), "クリップボードへコピー");
  EXPECT_EQ(form().copy_table_action_->text(), "クリップボードへコピー");
}

TEST_F(MainWindowTest, AboutBoxShowsFourLinesAndOneOkButton) {
  form().about_action_->trigger();
  // An ASSERT rather than an EXPECT, because messages()[0] must exist for the lines below; the
  // same holds for the line count before lines[3] is read.
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  const Message& about = dialogs_.messages()[0];
  EXPECT_EQ(about.kind, MessageKind::Information);
  EXPECT_EQ(about.title, "情報");
  EXPECT_EQ(about.buttons, QStringList{"OK"});
  const QStringList lines = about.text.split("\r\n");
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "Varnoka Ver 1.0.0");
  // Only the fixed beginnings of this line and the last are compared, along with the full-width
  // comma here.
  EXPECT_TRUE(lines[1].startsWith("製作者：") && lines[1].contains("，"));
  EXPECT_TRUE(lines[2].isEmpty());
  EXPECT_TRUE(lines[3].startsWith("Email:"));
}

TEST_F(MainWindowTest, LoadMenuItemRunsTheLoadWithItsOpenDialog) {
  // The answer has to be in place before the trigger, since the load asks for its file while the
  // action runs.
  dialogs_.AnswerOpen(WriteFile("values.dat", "7\n"));
  form().load_action_->trigger();
  EXPECT_EQ(dialogs_.open_filters(), std::vector<QString>{"データ|*.dat;*.csv;*.txt|すべてのファイル|*"});
  EXPECT_EQ(form().data_count_edit_->text(), "1");
}

// Ending the program (closing the main window or "終了") asks first while typed data is not saved.
TEST_F(MainWindowTest, EndingAsksBeforeTypedDataIsLost) {
  form().show();
  EXPECT_TRUE(windows_.MayEnd());
  windows_.DataEntry().data_memo_->setPlainText("152.3\n");
  // Answers are indices into the buttons 保存, 保存しない and キャンセル, so 2 cancels and the window must
  // refuse to close.
  dialogs_.AnswerQuestion(2);  // キャンセル
  EXPECT_FALSE(form().close());
  EXPECT_EQ(dialogs_.messages().back().buttons, QStringList({"保存", "保存しない", "キャンセル"}));
  dialogs_.AnswerQuestion(2);
  form().exit_action_->trigger();
  // One question came from close() and one from the exit action, so MayEnd() asked nothing while
  // no data had been typed.
  EXPECT_EQ(dialogs_.messages().size(), 2u);
  dialogs_.AnswerQuestion(1);  // 保存しない
  EXPECT_TRUE(form().close());
}

TEST_F(MainWindowTest, WindowMenuCommandsShowTheirWindowsOnceWithoutModality) {
  form().show();
  const std::pair<QAction*, QWidget*> commands[] = {{form().create_data_action_, &windows_.DataEntry()},
                                                    {form().options_action_, &windows_.Options()}};
  for (const auto& [item, window] : commands) {
    item->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    // The pointer was taken before the loop, so the second trigger must bring back this same
    // window after it was closed.
    window->close();
    EXPECT_FALSE(window->isVisible());
    item->trigger();
    EXPECT_TRUE(window->isVisible());
  }
  EXPECT_TRUE(form().isEnabled());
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
