/*
 * Checks that choosing a step in the step menu fills and shows the guide window. Run stands for a
 * pupil's choice: it sets the index in step_group_ and then calls ShowChosenStep, which works from
 * that index. In each test, menu_ and guide_ belong to the same Windows object.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/guide_window.h"
#include "app/main_window.h"
#include "app/step_menu_window.h"
#include "app/windows.h"

namespace varnoka {
namespace {

class StepGuideTest : public ::testing::Test {
 protected:
  void Run(int index) {
    menu_.step_group_->SetItemIndex(index);
    menu_.ShowChosenStep();
  }

  // Must stay ahead of the two references: members are initialised in declaration order, and both
  // are taken from windows_.
  Windows windows_;
  StepMenuWindow& menu_ = windows_.StepMenu();
  GuideWindow& guide_ = windows_.Guide();
};

TEST_F(StepGuideTest, EachStepShowsItsTitleAndLinesInTheSameGuideWindow) {
  struct Step {
    QString item;
    QString title;
    QStringList lines;
  };
  const Step steps[] = {
      {"問題を書いてみよう", "問題を解いてみよう", {"統計資料を使って解決したい問題を書いてみましょう"}},
      {"データを読み込もう",
       "データを読み込もう",
       {"データ読み込みボタンを押して，ファイルからデータを読み込みましょう。",
        "データファイルがない場合には，上のファイルメニューからデータの作成を選び，ファイルを作成します"}},
      {"度数分布表を作成しよう",
       "度数分布表を作成しよう",
       {"最初は，最初の階級の最小値はデータの最小値となっている",
        "最初の階級の最小値と階級の幅を入力して，度数分布表ボタンを押してください。",
        "相対度数付きにチェックを入れると相対度数も表示されます"}},
      {"ヒストグラムを作成しよう",
       "ヒストグラムを作成しよう",
       {"ヒストグラムボタンを押すと，現在の度数分布表の設定でヒストグラムが表示されます。",
        "下へコピーボタンを押すと，ヒストグラムを下にコピーできます。"}},
      {"代表値を計算してみよう",
       "代表値を計算してみよう",
       {"代表値ボタンを押すと，最小値や最大値，平均値，中央値などの値が示されます。"}},
      {"終了", "終了しましょう", {"上のファイルメニューから終了を選び，ファイルを作成します"}},
  };
  const auto items = menu_.step_group_->findChildren<QAbstractButton*>();
  // The loop indexes items by step, so a differing count has to stop the test here.
  ASSERT_EQ(items.size(), std::ssize(steps));
  for (int i = 0; i < std::ssize(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]->text(), steps[i].item);
    Run(i);
    EXPECT_EQ(guide_.title_text_->text(), steps[i].title);
    EXPECT_EQ(guide_.explanation_memo_->toPlainText(), steps[i].lines.join('\n'));
    EXPECT_TRUE(guide_.isVisible());
  }
  EXPECT_TRUE(menu_.isHidden());
}

TEST_F(StepGuideTest, NoSelectionShowsNothingButClearsTheTitle) {
  // Called without Run, so the group still has its initial index of -1.
  menu_.ShowChosenStep();
  EXPECT_EQ(menu_.step_group_->ItemIndex(), -1);
  EXPECT_FALSE(guide_.isVisible());

  Run(1);
  // Dropping the choice after step 1 clears the title, but the explanation of step 1 stays.
  Run(-1);
  EXPECT_EQ(guide_.title_text_->text(), QString());
  EXPECT_TRUE(guide_.explanation_memo_->toPlainText().startsWith("データ読み込みボタン"));
}

TEST_F(StepGuideTest, GuideIsShownAt600By400AfterThePupilResizedIt) {
  EXPECT_EQ(guide_.OuterSize(), QSize(600, 370));
  Run(2);
  guide_.resize(320, 200);
  Run(3);
  EXPECT_EQ(guide_.OuterSize(), QSize(600, 400));
}

TEST_F(StepGuideTest, OkHidesTheGuideAndLeavesTheStepMenuOpen) {
  // The menu is opened explicitly because Run does not show it.
  windows_.Main().ShowStepMenu();
  Run(4);
  guide_.Accept();
  EXPECT_FALSE(guide_.isVisible());
  EXPECT_TRUE(menu_.isVisible());
  EXPECT_EQ(menu_.step_group_->ItemIndex(), 4);
}

}  // namespace
}  // namespace varnoka
