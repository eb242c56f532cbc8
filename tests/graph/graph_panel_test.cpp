#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "graph/graph_copy_window.h"
#include "graph/options_window.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

constexpr QSize kPanelSize{289, 225};
// Inside the first bar of the five-class histogram of 1 … 10 (bars from y 151 down to the axis).
constexpr QPoint kInsideFirstBar{90, 180};
const QRgb kSkyBlue = qRgb(166, 202, 240);

// The main window with the values 1 … 10, the graph panel and the copy windows.
class GraphPanelTest : public LessonFixture {
 protected:
  void LoadOneToTen() {
    LoadData("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    dialogs_.ClearMessages();
  }

  void Build(const QString& a, const QString& w) {
    form().class_min_edit_->setText(a);
    form().class_width_edit_->setText(w);
    Click(&MainWindow::DrawGraph);
  }

  // The window system has the panel painted, as when a window over it goes away.
  void Repaint() { form().graph_panel_->grab(); }

  // Whether a repaint left the table alone: a table build narrows the grid before anything else.
  bool RepaintLeavesTheTable() {
    form().table_grid_->resize(999, form().table_grid_->height());
    Repaint();
    return form().table_grid_->width() == 999;
  }

  QImage Panel() { return form().graph_panel_->Surface().copy(); }

  void WipePanel() {
    Canvas& canvas = form().graph_panel_->GetCanvas();
    canvas.brush.SetColor(clRed);
    canvas.FillRect(0, 0, kPanelSize.width(), kPanelSize.height());
  }

  std::vector<QString> GraphCopyTitles() const {
    std::vector<QString> titles;
    for (const auto& copy : windows_.graph_copies) titles.push_back(copy->windowTitle());
    return titles;
  }

  const ClassFrequencies kFiveTwos{0, 2, 2, 2, 2, 2};
};

// White inside a one-pixel outline, or white all over before the panel was first painted.
bool IsBlank(const QImage& panel) {
  for (int y = 1; y + 1 < panel.height(); ++y)
    for (int x = 1; x + 1 < panel.width(); ++x)
      if (panel.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

TEST_F(GraphPanelTest, RepaintDrawsTheLastGraphFromMemory) {
  LoadOneToTen();
  Build("1", "2");
  const QImage histogram = Panel();
  EXPECT_EQ(histogram.pixel(kInsideFirstBar), kSkyBlue);
  EXPECT_EQ(form().last_class_counts_, kFiveTwos);
  EXPECT_EQ(form().last_graph_.class_count, 5);

  form().class_min_edit_->setText("0");
  form().class_width_edit_->setText("5");
  form().graph_kind_group_->SetItemIndex(1);
  WipePanel();
  EXPECT_TRUE(RepaintLeavesTheTable());
  EXPECT_EQ(Panel(), histogram);
  EXPECT_EQ(form().last_class_counts_, kFiveTwos);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// The pupil's choices of kind, markers and options build the graph again from the controls.
TEST_F(GraphPanelTest, ChoicesThatChangeTheGraphBuildItAgain) {
  LoadOneToTen();
  Build("1", "2");
  form().class_width_edit_->setText("5");
  form().graph_kind_group_->Buttons().button(1)->click();
  EXPECT_EQ(form().last_graph_kind_, 1);
  EXPECT_EQ(form().last_class_counts_, (ClassFrequencies{0, 5, 5}));
  const QImage polygon = Panel();
  form().markers_check_->click();
  EXPECT_TRUE(form().last_graph_.show_markers);
  EXPECT_NE(Panel(), polygon);
  windows_.Options().tick_step_spin_->SetValue(1);
  windows_.Options().ok_button_->click();
  EXPECT_EQ(form().last_graph_.tick_step, 1);
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(GraphPanelTest, ChoicesBeforeAnyGraphDrawNothing) {
  LoadOneToTen();
  form().graph_kind_group_->Buttons().button(1)->click();
  form().markers_check_->click();
  windows_.Options().ok_button_->click();
  EXPECT_FALSE(form().graph_shown_);
  EXPECT_TRUE(IsBlank(Panel()));
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(GraphPanelTest, PanelIsBlankAtStartAndAfterEveryLoad) {
  Repaint();
  EXPECT_TRUE(IsBlank(Panel()));
  LoadOneToTen();
  Build("1", "2");
  LoadOneToTen();
  EXPECT_FALSE(form().graph_shown_);
  WipePanel();
  Repaint();
  EXPECT_TRUE(IsBlank(Panel()));
  EXPECT_EQ(Panel().pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(GraphPanelTest, WithoutDataTheBuildWarnsAndStopsAndItsRepaintSaysNothing) {
  Click(&MainWindow::DrawGraph);
  ASSERT_EQ(dialogs_.messages().size(), 1u);
  EXPECT_EQ(dialogs_.messages()[0].kind, MessageKind::Warning);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"まず保存データを選んでください"});
  EXPECT_FALSE(form().graph_shown_);
  EXPECT_TRUE(IsBlank(Panel()));

  dialogs_.ClearMessages();
  EXPECT_TRUE(RepaintLeavesTheTable());
  EXPECT_TRUE(dialogs_.messages().empty());
}

// Builds that draw nothing, or fail while drawing, each after a five-class histogram: the messages of
// the build come once, none from the repaint, and the record for printing stays the five classes.
TEST_F(GraphPanelTest, BuildsWithoutAGraphKeepTheLastRecordAndRepaintSilently) {
  const struct {
    const char* name;
    QString a, w;
    int tick_step;
    std::vector<QString> messages;
    bool panel_kept;
  } cases[] = {
      {"a above the maximum", "15", "5", 5, {kFirstBoundAboveDataMessage}, true},
      {"a far above the maximum", "31", "5", 5, {kFirstBoundAboveDataMessage}, true},
      {"9001 classes", "1", "0.001", 5, {"階級の数が多すぎます。階級の幅を大きくしてください。"}, true},
      {"tick step 0", "1", "5", 0, {kTickStepMessage}, true},
      {"tick step -2", "1", "5", -2, {kTickStepMessage}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadOneToTen();
    windows_.Options().tick_step_spin_->SetValue(5);
    Build("1", "2");
    const QImage histogram = Panel();
    // As typed: a number below the range reads as typed until the box is left or OK is pressed.
    windows_.Options().tick_step_spin_->findChild<QLineEdit*>()->setText(QString::number(c.tick_step));
    Build(c.a, c.w);
    EXPECT_TRUE(RepaintLeavesTheTable());
    EXPECT_EQ(MessageTexts(), c.messages);
    EXPECT_EQ(Panel() == histogram, c.panel_kept);
    EXPECT_EQ(form().last_graph_.class_count, 5);
    EXPECT_EQ(form().last_graph_.class_width, 2);
    EXPECT_EQ(form().last_class_counts_, kFiveTwos);
  }
}

// Before a graph is built (at start-up, after a load) a copy only says what to do first.
TEST_F(GraphPanelTest, CopiesAreNumberedFromEachLoadAndTitledByTheKindChosenNow) {
  Click(&MainWindow::OpenGraphCopy);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"まずグラフを作成してください"});
  EXPECT_TRUE(windows_.graph_copies.empty());
  LoadOneToTen();
  Build("1", "2");
  const QImage histogram = Panel();
  Click(&MainWindow::OpenGraphCopy);
  Click(&MainWindow::OpenGraphCopy);
  form().graph_kind_group_->SetItemIndex(1);
  Click(&MainWindow::OpenGraphCopy);
  LoadOneToTen();
  Click(&MainWindow::OpenGraphCopy);
  Build("1", "5");
  Click(&MainWindow::OpenGraphCopy);

  EXPECT_EQ(MessageTexts(), std::vector<QString>{"まずグラフを作成してください"});
  EXPECT_EQ(GraphCopyTitles(),
            (std::vector<QString>{"ヒストグラム1", "ヒストグラム2", "度数多角形3", "度数多角形1"}));
  EXPECT_EQ(form().copy_counter_, 2);
  for (const auto& copy : windows_.graph_copies) {
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->pos(), QPoint(214, 138));
    EXPECT_EQ(copy->picture_->Bitmap().size(), kPanelSize);
  }
  EXPECT_EQ(windows_.graph_copies[0]->picture_->Bitmap(), histogram);
  EXPECT_EQ(windows_.graph_copies[2]->picture_->Bitmap(), histogram);
  EXPECT_FALSE(IsBlank(windows_.graph_copies[3]->picture_->Bitmap()));
}

TEST_F(GraphPanelTest, ClipboardGetsWhatThePanelAndACopyShow) {
  LoadOneToTen();
  Build("1", "2");
  Click(&MainWindow::CopyGraphToClipboard);
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied.size(), kPanelSize);
  EXPECT_EQ(copied, Panel());
  EXPECT_TRUE(form().graph_clipboard_picture_->isHidden());

  Click(&MainWindow::OpenGraphCopy);
  Build("1", "5");
  GraphCopyWindow& copy = *windows_.graph_copies.back();
  copy.copy_action_->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), copied);
}

}  // namespace
}  // namespace varnoka
