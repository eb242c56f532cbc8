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
  TForm2& f = form();
  EXPECT_EQ(f.windowTitle(), "Varnoka");
  EXPECT_EQ(f.Client()->size(), QSize(1007, 619));
  EXPECT_FALSE(f.GraphShown);
  EXPECT_EQ(f.CopyCounter, 0);
  EXPECT_TRUE(f.DataValues.empty());
  EXPECT_EQ(f.Edit5->text(), "5");
  for (QLineEdit* edit : {f.Edit2, f.Edit3, f.Edit4}) EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
  EXPECT_FALSE(f.CheckBox1->isChecked());
  EXPECT_FALSE(f.CheckBox2->isChecked());
  EXPECT_TRUE(f.StringGrid3->isHidden());
  EXPECT_TRUE(f.Button6->isHidden());
  EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
  for (QWidget* other :
       std::initializer_list<QWidget*>{forms_.Form1.get(), forms_.Form4.get(), forms_.Form5.get(),
                                       forms_.Form6.get(), forms_.Dhist.get()})
    EXPECT_FALSE(other->isVisible()) << other->windowTitle().toStdString();
}

TEST_F(MainWindowTest, ControlsStandWhereDesignedAndStayThereOnResize) {
  TForm2& f = form();
  const std::pair<QWidget*, QRect> designed[] = {
      {f.StringGrid1, {48, 136, 265, 137}}, {f.StringGrid2, {400, 216, 193, 129}},
      {f.Button1, {88, 80, 161, 25}},       {f.PaintBox1, {672, 144, 289, 225}},
      {f.RadioGroup1, {704, 64, 217, 73}},  {f.Image3, {944, 8, 57, 57}},
      {f.Memo1, {72, 8, 505, 65}},          {f.Button7, {752, 392, 137, 33}},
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
  EXPECT_EQ(form().N7->text(), "クリップボードへコピー");
  EXPECT_EQ(form().N13->text(), "クリップボードへコピー");
}

TEST_F(MainWindowTest, AboutBoxShowsFourLinesAndOneOkButton) {
  form().N11->trigger();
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
  dialogs_.AnswerOpen(std::nullopt);
  form().N2->trigger();
  EXPECT_EQ(dialogs_.open_filters(), std::vector<QString>{"dat|*.dat|すべてのファイル|*.*"});
  EXPECT_EQ(form().CopyCounter, 1);
}

TEST_F(MainWindowTest, WindowMenuCommandsShowTheirWindowsOnceWithoutModality) {
  form().show();
  const std::pair<QAction*, QWidget*> commands[] = {{form().N3, forms_.Form5.get()},
                                                    {form().N9, forms_.Form6.get()}};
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
  EXPECT_EQ(forms_.Form1->windowTitle(), "Form1");
  EXPECT_EQ(forms_.Form4->windowTitle(), "使い方ガイド");
  EXPECT_EQ(forms_.Form5->windowTitle(), "Form5");
  EXPECT_EQ(forms_.Form6->windowTitle(), "ヒストグラムのオプション");
  EXPECT_EQ(forms_.Form5->size(), QSize(611, 573));
}

}  // namespace
}  // namespace varnoka
