#include <QApplication>
#include <QMenuBar>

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
  EXPECT_FALSE(f.graph_shown_);
  EXPECT_EQ(f.copy_counter_, 0);
  EXPECT_TRUE(f.lesson_.Empty());
  EXPECT_EQ(f.class_width_edit_->text(), "5");
  for (QLineEdit* edit : {f.file_name_edit_, f.data_count_edit_, f.class_min_edit_})
    EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_EQ(f.graph_kind_group_->ItemIndex(), 0);
  EXPECT_FALSE(f.relative_check_->isChecked());
  EXPECT_FALSE(f.markers_check_->isChecked());
  EXPECT_TRUE(f.summary_grid_->isHidden());
  EXPECT_TRUE(f.guide_button_->isHidden());
  EXPECT_TRUE(f.problem_memo_->toPlainText().isEmpty());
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
  f.resize(600, 400);
  QApplication::processEvents();
  for (const auto& [control, geometry] : designed) EXPECT_EQ(control->geometry(), geometry);
}

TEST_F(MainWindowTest, MenusHoldEveryCommand) {
  QStringList captions;
  for (QAction* entry : form().menuBar()->actions()) {
    captions << entry->text();
    for (QAction* item : entry->menu()->actions()) captions << "  " + item->text();
  }
  EXPECT_EQ(captions, QStringList({"ファイル", "  データの読み込み", "  データの作成", "  終了", "印刷",
                                   "  フォーム全体", "  ヒストグラム", "ヒストグラム", "  オプション",
                                   "ヘルプ", "  バージョン情報"}));
  EXPECT_EQ(form().copy_graph_action_->text(), "クリップボードへコピー");
  EXPECT_EQ(form().copy_table_action_->text(), "クリップボードへコピー");
}

TEST_F(MainWindowTest, AboutBoxShowsFourLinesAndOneOkButton) {
  form().about_action_->trigger();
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
  form().load_action_->trigger();
  EXPECT_EQ(dialogs_.open_filters(), std::vector<QString>{"dat|*.dat|すべてのファイル|*.*"});
  EXPECT_EQ(form().data_count_edit_->text(), "1");
}

// Ending the program (closing the main window or "終了") asks first while typed data is not saved.
TEST_F(MainWindowTest, EndingAsksBeforeTypedDataIsLost) {
  form().show();
  EXPECT_TRUE(windows_.MayEnd());
  windows_.DataEntry().data_memo_->setPlainText("152.3\n");
  dialogs_.AnswerQuestion(2);  // キャンセル
  EXPECT_FALSE(form().close());
  EXPECT_EQ(dialogs_.messages().back().buttons, QStringList({"保存", "保存しない", "キャンセル"}));
  dialogs_.AnswerQuestion(2);
  form().exit_action_->trigger();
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
