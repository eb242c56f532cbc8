/*
 * Drives the step menu and the guide window as a pair and checks what the pupil gets: each step's
 * wording, whether it fits and is dark enough to read, where the guide stands and which window
 * stays open. Tests choose an item of the menu's radio group by index, have the menu show that
 * step, then read the guide. Menu, guide and main window come from one Windows object. The
 * expected wording is spelled out once; later loops walk LessonSteps(), so its order must match
 * that of the radio items.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <ranges>

#include "desktop/app/guide_window.h"
#include "core/lesson/lesson_steps.h"
#include "desktop/app/main_window.h"
#include "desktop/app/step_menu_window.h"
#include "desktop/app/windows.h"
#include "support/window_controls.h"

namespace varnoka {
namespace {

class StepGuideTest : public ::testing::Test {
 protected:
  // Goes through the menu's own handler without showing the menu itself. An index of -1 leaves no
  // item chosen.
  void Run(int index) {
    StepGroup().SetCheckedIndex(index);
    menu_.ShowChosenStep();
  }
  RadioGroup& StepGroup() { return Control<RadioGroup>(menu_, "step_group"); }
  QLabel& GuideTitle() { return Control<QLabel>(guide_, "title_text"); }
  QPlainTextEdit& Explanation() { return Control<QPlainTextEdit>(guide_, "explanation_memo"); }

  // Must stay above the two references, since members are initialised in order of declaration and
  // both are taken from it.
  Windows windows_;
  StepMenuWindow& menu_ = windows_.StepMenu();
  GuideWindow& guide_ = windows_.Guide();
};

TEST_F(StepGuideTest, EachStepShowsItsTitleAndLinesInTheSameGuideWindow) {
  // Item and title are kept apart because they can differ: the last step is 「終了」 in the menu but
  // 「終了しましょう」 in the guide.
  struct Step {
    QString item;
    QString title;
    QStringList lines;
  };
  const Step steps[] = {
      {"問題を書いてみよう",
       "問題を書いてみよう",
       {"統計資料を使って解決したい問題を，「問題」の欄に書いてみましょう。"}},
      {"データを読み込もう",
       "データを読み込もう",
       {"「保存データの読み込み」ボタンを押して，ファイルからデータを読み込みましょう。",
        "データファイルがない場合には，上の「ファイル」メニューから「データの作成」を選び，ファイルを作成しま"
        "す。"}},
      {"度数分布表を作成しよう",
       "度数分布表を作成しよう",
       {"読み込んだときは，「最初の階級の最小値」と「階級の幅」に，データに合わせた値が入っています。",
        "「最初の階級の最小値」と「階級の幅」を入力して，「度数分布表の作成」ボタンを押してください。",
        "「相対度数付き」にチェックを入れると相対度数も表示されます。"}},
      {"ヒストグラムを作成しよう",
       "ヒストグラムを作成しよう",
       {"「グラフの作成」ボタンを押すと，今の度数分布表の設定でヒストグラムが表示されます。",
        "「グラフのコピー」ボタンを押すと，グラフが別の窓にコピーされ，見比べられます。",
        "目盛りの間隔や軸の単位は，上の「ヒストグラム」メニューの「オプション」で決めます。"}},
      {"代表値を計算してみよう",
       "代表値を計算してみよう",
       {"「代表値の計算」ボタンを押すと，最小値や最大値，平均値，中央値などの値が示されます。"}},
      {"終了",
       "終了しましょう",
       {"表とグラフは，上の「印刷」メニューの「ヒストグラム」で印刷できます。",
        "上の「ファイル」メニューから「終了」を選ぶと，プログラムが終わります。"}},
  };
  const auto items = StepGroup().findChildren<QAbstractButton*>();
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(items.size(), std::ssize(steps));
  for (int i = 0; i < std::ssize(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]->text(), steps[i].item);
    Run(i);
    EXPECT_EQ(GuideTitle().text(), steps[i].title);
    EXPECT_EQ(Explanation().toPlainText(), steps[i].lines.join('\n'));
    EXPECT_TRUE(guide_.isVisible());
  }
  EXPECT_TRUE(menu_.isHidden());
}

// Each item's whole text fits beside its radio mark, inside the group, inside the window.
TEST_F(StepGuideTest, TheStepMenuShowsEveryItemsWholeText) {
  menu_.show();
  // Lets the pending layout work finish, so that the geometries read below are those on screen.
  QApplication::processEvents();
  const RadioGroup& group = StepGroup();
  EXPECT_LE(group.geometry().right(), menu_.width());
  for (const QAbstractButton* item : group.findChildren<QAbstractButton*>()) {
    SCOPED_TRACE(item->text().toStdString());
    QStyleOptionButton option;
    option.initFrom(item);
    // initFrom() takes over the widget's general state such as its rectangle and font, but not a
    // button's text.
    option.text = item->text();
    const QRect text_area = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    EXPECT_LE(item->fontMetrics().horizontalAdvance(item->text()), text_area.width());
    EXPECT_TRUE(group.contentsRect().contains(item->geometry())) << "the group cuts its item off";
  }
}

// Clearing the choice after step 1 empties the title only: the explanation still holds that step's
// lines.
TEST_F(StepGuideTest, NoSelectionShowsNothingButClearsTheTitle) {
  menu_.ShowChosenStep();
  EXPECT_EQ(StepGroup().CheckedIndex(), -1);
  EXPECT_FALSE(guide_.isVisible());

  Run(1);
  Run(-1);
  EXPECT_EQ(GuideTitle().text(), QString());
  EXPECT_TRUE(Explanation().toPlainText().startsWith("「保存データの読み込み」ボタン"));
}

// In a lesson on a laptop's screen, each step's guide stands beside the controls it speaks of, never over
// them.
TEST_F(StepGuideTest, TheGuideStandsBesideTheControlsOfItsStep) {
  MainWindow& main = windows_.Main();
  main.setGeometry(main.screen()->availableGeometry());
  main.show();
  QTemporaryDir folder;
  QFile data(folder.filePath(QStringLiteral("heights.dat")));
  ASSERT_TRUE(data.open(QIODevice::WriteOnly));
  data.write("145.9\n153.8\n155.2\n140.8\n152.4\n161.8\n136.9\n149.6\n");
  // Closing writes out the buffered values before the main window reads the file by its name.
  data.close();
  main.LoadDataFileAt(data.fileName());
  main.BuildFrequencyTable();
  main.DrawGraph();
  QApplication::processEvents();
  ASSERT_GE(main.screen()->availableGeometry().width(), 1366) << "run on the laptop screen of the test's set-up";
  for (int step = 0; step < static_cast<int>(LessonSteps().size()); ++step) {
    SCOPED_TRACE(LessonSteps()[step].item);
    Run(step);
    // For a window pos() includes the frame, so it is paired with the outer size and not with
    // size().
    const QRect guide(guide_.pos(), guide_.OuterSize());
    const QRect controls = main.StepControlsArea(step);
    // A null rectangle intersects nothing, so without this the next check could pass with no
    // controls found.
    ASSERT_FALSE(controls.isEmpty());
    EXPECT_FALSE(guide.intersects(controls));
    EXPECT_TRUE(main.screen()->availableGeometry().contains(guide));
  }
}

// The height is 370 before any step is shown and 400 once one has been. The pupil's 320 by 200
// lasts only until the next step is shown.
TEST_F(StepGuideTest, GuideIsShownAt600By400AfterThePupilResizedIt) {
  EXPECT_EQ(guide_.OuterSize(), QSize(600, 370));
  Run(2);
  guide_.resize(320, 200);
  Run(3);
  EXPECT_EQ(guide_.OuterSize(), QSize(600, 400));
}

TEST_F(StepGuideTest, OkHidesTheGuideAndLeavesTheStepMenuOpen) {
  // Opens the step menu, which choosing a step does not do by itself.
  Control<QAction>(windows_.Main(), "guide_action").trigger();
  Run(4);
  guide_.Accept();
  EXPECT_FALSE(guide_.isVisible());
  EXPECT_TRUE(menu_.isVisible());
  EXPECT_EQ(StepGroup().CheckedIndex(), 4);
}

// The darkest grey of a picture: 0 for black text, about 120 or more for a disabled box's text.
int DarkestGrey(const QImage& picture) {
  // Starts at white, so an empty picture gives 255 and fails the check for dark text.
  int darkest = 255;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
  return darkest;
}

// Where the text's last line ends in the box, as laid out at the box's width.
int LastLineBottom(QPlainTextEdit& memo) {
  QTextCursor end(memo.document());
  end.movePosition(QTextCursor::End);
  // cursorRect() counts from the viewport's top, so the result is to be compared with the
  // viewport's height.
  return memo.cursorRect(end).bottom();
}

TEST_F(StepGuideTest, EveryStepShowsWholeInBlackAtTheShowingSize) {
  EXPECT_EQ(menu_.windowTitle(), QStringLiteral("使い方"));
  for (int i = 0; i < std::ssize(LessonSteps()); ++i) {
    SCOPED_TRACE(i);
    Run(i);
    QApplication::processEvents();
    QPlainTextEdit* memo = &Explanation();
    // A maximum of 0 means there is nothing to scroll, so the last line's position below is
    // measured from an unscrolled top.
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << "first lines scrolled out of sight";
    EXPECT_LE(LastLineBottom(*memo), memo->viewport()->height()) << "last line cut off";
    EXPECT_LE(memo->geometry().bottom(), Control<QPushButton>(guide_, "ok_button").geometry().top());
    EXPECT_LE(Control<QPushButton>(guide_, "ok_button").geometry().bottom(), guide_.height());
    EXPECT_LE(GuideTitle().geometry().right(), guide_.width());
    EXPECT_LT(DarkestGrey(memo->grab().toImage()), 40);
  }
}

// Everything a line names in 「」 is a caption the main window shows: a button, box, label or menu item
// (an access key, "ファイル(&F)", is not part of its name).
TEST_F(StepGuideTest, LinesNameTheMainWindowsControlsByTheirCaptions) {
  QStringList captions;
  for (const QAbstractButton* button : windows_.Main().findChildren<QAbstractButton*>())
    captions << WithoutAccessKey(button->text());
  for (const QLabel* label : windows_.Main().findChildren<QLabel*>()) captions << label->text();
  for (const QAction* action : windows_.Main().findChildren<QAction*>())
    captions << WithoutAccessKey(action->text());
  // The lazy match ends at the nearest closing bracket: 「A」と「B」 gives A and B, where a greedy one
  // would give A」と「B.
  const QRegularExpression quoted(QStringLiteral("「(.+?)」"));
  int names = 0;
  for (const LessonStep& step : LessonSteps()) {
    for (const QString line : step.lines | std::views::transform(QString::fromStdString)) {
      for (const QRegularExpressionMatch& name : quoted.globalMatch(line)) {
        EXPECT_TRUE(captions.contains(name.captured(1))) << name.captured(1).toStdString();
        ++names;
      }
    }
  }
  // Keeps the test from passing when no names are found. Repeats count, so a caption named in two
  // lines adds two.
  EXPECT_GE(names, 10);
}

}  // namespace
}  // namespace varnoka
