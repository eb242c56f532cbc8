#include "desktop/graph/graph_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QXmlStreamReader>

#include "desktop/graph/graph_copy_window.h"
#include "desktop/graph/graph_image.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/spin_edit.h"
#include "support/lesson_fixture.h"

namespace varnoka {
namespace {

constexpr QSize kPanelSize{289, 225};
// Inside the first bar of the five-class histogram of 1 … 10 (bars from y 151 down to the axis),
// also at twice the size.
constexpr QPoint kInsideFirstBar{90, 180};
constexpr QPoint kInsideFirstBarTwiceAsLarge{180, 360};
const QRgb kSkyBlue = qRgb(166, 202, 240);

// The main window with the values 1 … 10, the graph panel and the copy windows.
class GraphPanelTest : public LessonFixture {
 protected:
  GraphPanelTest() { SizePanel(kPanelSize); }

  void LoadOneToTen() {
    LoadData("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    dialogs_.ClearMessages();
  }

  void Build(const QString& a, const QString& w) {
    Control<QLineEdit>(window(), "class_min_edit").setText(a);
    Control<QLineEdit>(window(), "class_width_edit").setText(w);
    Click(&MainWindow::DrawGraph);
  }

  // The window system has the panel painted, as when a window over it goes away.
  void Repaint() { Control<PaintBox>(window(), "graph_panel").grab(); }

  // Whether a repaint left the table alone: a table build narrows the grid before anything else. The
  // window's layout, which also fits the grid, is done first.
  bool RepaintLeavesTheTable() {
    Repaint();
    Control<TextGrid>(window(), "table_grid").resize(999, Control<TextGrid>(window(), "table_grid").height());
    Repaint();
    return Control<TextGrid>(window(), "table_grid").width() == 999;
  }

  QImage Panel() { return Control<PaintBox>(window(), "graph_panel").Surface().copy(); }

  // The panel at `size`, as a window's layout gives it, whatever room the screen leaves.
  void SizePanel(QSize size) {
    Control<PaintBox>(window(), "graph_panel").setFixedSize(size);
    SettleLayouts();
  }

  void WipePanel() {
    Canvas& canvas = Control<PaintBox>(window(), "graph_panel").GetCanvas();
    canvas.brush.SetColor(kRed);
    canvas.FillRect(0, 0, kPanelSize.width(), kPanelSize.height());
  }

  // The copy's panel as the window system has it painted.
  static QImage CopyPicture(GraphCopyWindow& copy) {
    PaintBox& panel = Control<PaintBox>(copy, "panel");
    panel.grab();
    return panel.Surface().copy();
  }

  std::vector<QString> GraphCopyTitles() {
    std::vector<QString> titles;
    for (const GraphCopyWindow* copy : windows_.Main().GraphCopies()) titles.push_back(copy->windowTitle());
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
  EXPECT_EQ(window().Session().Graph()->counts, kFiveTwos);
  EXPECT_EQ(window().Session().Graph()->record.class_count, 5);

  // Classes typed change nothing shown until the next build.
  Control<QLineEdit>(window(), "class_min_edit").setText("0");
  Control<QLineEdit>(window(), "class_width_edit").setText("5");
  WipePanel();
  EXPECT_TRUE(RepaintLeavesTheTable());
  EXPECT_EQ(Panel(), histogram);
  EXPECT_EQ(window().Session().Graph()->counts, kFiveTwos);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// The pupil's choices of kind, markers and options build the graph again from the controls.
TEST_F(GraphPanelTest, ChoicesThatChangeTheGraphBuildItAgain) {
  LoadOneToTen();
  Build("1", "2");
  Control<QLineEdit>(window(), "class_width_edit").setText("5");
  Control<RadioGroup>(window(), "graph_kind_group").Buttons().button(1)->click();
  EXPECT_EQ(window().Session().Graph()->kind, 1);
  EXPECT_EQ(window().Session().Graph()->counts, (ClassFrequencies{0, 5, 5}));
  const QImage polygon = Panel();
  Control<QCheckBox>(window(), "markers_check").click();
  EXPECT_TRUE(window().Session().Graph()->record.show_markers);
  EXPECT_NE(Panel(), polygon);
  Control<SpinEdit>(windows_.Options(), "tick_step_spin").SetValue(1);
  Control<QPushButton>(windows_.Options(), "ok_button").click();
  EXPECT_EQ(window().Session().Graph()->record.tick_step, 1);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// Each kind of the choice draws its own graph without a message, and its copy is titled by its name.
TEST_F(GraphPanelTest, EveryKindOfTheChoiceDrawsAndNamesItsCopy) {
  LoadOneToTen();
  Build("0", "2");
  std::vector<QImage> pictures;
  for (const GraphKind kind : kGraphKinds) {
    SCOPED_TRACE(kind);
    Control<RadioGroup>(window(), "graph_kind_group").Buttons().button(kind)->click();
    EXPECT_EQ(window().Session().Graph()->kind, kind);
    for (const QImage& before : pictures) EXPECT_NE(Panel(), before);
    pictures.push_back(Panel());
    Click(&MainWindow::OpenGraphCopy);
    EXPECT_TRUE(GraphCopyTitles().back().startsWith(QString::fromStdString(GraphKindName(kind)) +
                                                    QString::number(kind + 1) + "（"));
  }
  EXPECT_TRUE(dialogs_.messages().empty());
}

// The items of the kind choice each show their whole text inside the group.
TEST_F(GraphPanelTest, KindChoiceItemsFitTheirGroup) {
  const QList<QAbstractButton*> items = Control<RadioGroup>(window(), "graph_kind_group").Buttons().buttons();
  ASSERT_EQ(items.size(), kGraphKindCount);
  for (const QAbstractButton* item : items) {
    SCOPED_TRACE(item->text().toStdString());
    EXPECT_LE(item->sizeHint().width(), item->width());
    EXPECT_TRUE(Control<RadioGroup>(window(), "graph_kind_group").contentsRect().contains(item->geometry()));
  }
}

// "箱ひげ図も表示" builds the shown graph again with the box plot under it: the sky-blue box from Q1 3
// to Q3 8 (x 110 … 177) between y 155 and 191, under bars that now stand on y 144.
TEST_F(GraphPanelTest, BoxPlotCheckBoxDrawsTheBoxUnderTheGraph) {
  LoadOneToTen();
  Control<QCheckBox>(window(), "boxplot_check").click();
  EXPECT_EQ(window().Session().Graph(), nullptr);
  Build("0", "2");
  EXPECT_TRUE(window().Session().Graph()->record.show_boxplot);
  EXPECT_EQ(Panel().pixel(125, 165), kSkyBlue);
  EXPECT_NE(Panel().pixel(125, 150), kSkyBlue);
  const QImage with_box = Panel();
  Control<QCheckBox>(window(), "boxplot_check").click();
  EXPECT_FALSE(window().Session().Graph()->record.show_boxplot);
  EXPECT_NE(Panel(), with_box);
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(GraphPanelTest, ChoicesBeforeAnyGraphDrawNothing) {
  LoadOneToTen();
  Control<RadioGroup>(window(), "graph_kind_group").Buttons().button(1)->click();
  Control<QCheckBox>(window(), "markers_check").click();
  Control<QPushButton>(windows_.Options(), "ok_button").click();
  EXPECT_EQ(window().Session().Graph(), nullptr);
  EXPECT_TRUE(IsBlank(Panel()));
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(GraphPanelTest, PanelIsBlankAtStartAndAfterEveryLoad) {
  Repaint();
  EXPECT_TRUE(IsBlank(Panel()));
  LoadOneToTen();
  Build("1", "2");
  LoadOneToTen();
  EXPECT_EQ(window().Session().Graph(), nullptr);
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
  EXPECT_EQ(window().Session().Graph(), nullptr);
  EXPECT_TRUE(IsBlank(Panel()));

  dialogs_.ClearMessages();
  EXPECT_TRUE(RepaintLeavesTheTable());
  EXPECT_TRUE(dialogs_.messages().empty());
}

// Builds that draw nothing, or fail while drawing, each after a five-class histogram: the messages of
// the build come once, none from the repaint; the panel goes blank, for the graph of the last table
// must not stand beside a table of other classes, and the record stays the five classes.
TEST_F(GraphPanelTest, BuildsWithoutAGraphTakeTheGraphAwayAndRepaintSilently) {
  const struct {
    const char* name;
    QString a, w;
    std::vector<QString> messages;
  } cases[] = {
      {"a above the maximum", "15", "5", {kFirstBoundAboveDataMessage}},
      {"a far above the maximum", "31", "5", {kFirstBoundAboveDataMessage}},
      {"9001 classes", "1", "0.001", {"階級の数が多すぎます。階級の幅を大きくしてください。"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadOneToTen();
    Build("1", "2");
    const QImage histogram = Panel();
    Build(c.a, c.w);
    EXPECT_TRUE(RepaintLeavesTheTable());
    EXPECT_EQ(MessageTexts(), c.messages);
    EXPECT_EQ(window().Session().Graph(), nullptr);
    EXPECT_NE(Panel(), histogram);
  }
}

// Before a graph is built (at start-up, after a load) a copy only says what to do first. Copies are
// numbered through the lesson and titled by the graph they keep.
TEST_F(GraphPanelTest, CopiesAreNumberedThroughTheLessonAndTitledByTheirGraph) {
  Click(&MainWindow::OpenGraphCopy);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"まずグラフを作成してください"});
  EXPECT_TRUE(window().GraphCopies().empty());
  LoadOneToTen();
  Build("1", "2");
  const QImage histogram = Panel();
  Click(&MainWindow::OpenGraphCopy);
  Click(&MainWindow::OpenGraphCopy);
  Control<RadioGroup>(window(), "graph_kind_group").SetCheckedIndex(1);
  const QImage polygon = Panel();
  Click(&MainWindow::OpenGraphCopy);
  LoadOneToTen();
  Click(&MainWindow::OpenGraphCopy);
  Build("1", "5");
  Click(&MainWindow::OpenGraphCopy);

  EXPECT_EQ(MessageTexts(), std::vector<QString>{"まずグラフを作成してください"});  // after the load
  EXPECT_EQ(
      GraphCopyTitles(),
      (std::vector<QString>{"ヒストグラム1（階級の幅 2、data.dat）", "ヒストグラム2（階級の幅 2、data.dat）",
                            "度数多角形3（階級の幅 2、data.dat）", "度数多角形4（階級の幅 5、data.dat）"}));
  // Each copy opens one step down the cascade from the one before.
  const QPoint positions[] = {{214, 138}, {238, 162}, {262, 186}, {286, 210}};
  const std::vector<GraphCopyWindow*> copies = window().GraphCopies();
  for (std::size_t i = 0; i < copies.size(); ++i) {
    EXPECT_TRUE(copies[i]->isVisible());
    EXPECT_EQ(copies[i]->pos(), positions[i]);
    EXPECT_EQ(CopyPicture(*copies[i]).size(), kPanelSize);
  }
  EXPECT_EQ(CopyPicture(*copies[0]), histogram);
  EXPECT_EQ(CopyPicture(*copies[2]), polygon);
  EXPECT_FALSE(IsBlank(CopyPicture(*copies[3])));
  Click(&MainWindow::OpenGraphCopy);
  EXPECT_EQ(GraphCopyTitles().back(), "度数多角形5（階級の幅 5、data.dat）");
}

// Closing a copy lets the lesson's kept graph go; 元に戻す keeps it again, in a new window.
TEST_F(GraphPanelTest, ClosingACopyLetsItsGraphGoAndUndoKeepsItAgain) {
  LoadOneToTen();
  Build("1", "2");
  Click(&MainWindow::OpenGraphCopy);
  Click(&MainWindow::OpenGraphCopy);
  ASSERT_EQ(window().GraphCopies().size(), 2u);
  window().GraphCopies().front()->close();
  EXPECT_EQ(GraphCopyTitles(), std::vector<QString>{"ヒストグラム2（階級の幅 2、data.dat）"});
  EXPECT_EQ(window().Document().KeptGraphs().size(), 1u);
  Control<QAction>(window(), "undo_action").trigger();
  EXPECT_EQ(GraphCopyTitles(), (std::vector<QString>{"ヒストグラム1（階級の幅 2、data.dat）",
                                                     "ヒストグラム2（階級の幅 2、data.dat）"}));
  EXPECT_TRUE(window().GraphCopies().front()->isVisible());
  EXPECT_EQ(CopyPicture(*window().GraphCopies().front()), Panel());
}

// The cascade starts again at its corner before a window would leave the screen's available area.
TEST(CascadePositionTest, WrapsToStayOnTheScreen) {
  const QSize window{302, 261};
  const struct {
    std::size_t index;
    QRect screen;
    QPoint expected;
  } cases[] = {
      {0, {0, 0, 800, 600}, {214, 138}},       {8, {0, 0, 800, 600}, {406, 330}},
      {9, {0, 0, 800, 600}, {214, 138}},       {10, {0, 0, 800, 600}, {238, 162}},
      {3, {0, 0, 1280, 1024}, {286, 210}},     {2, {0, 0, 400, 300}, {98, 39}},
      {1, {1280, 0, 1280, 1024}, {1518, 162}},
  };
  for (const auto& c : cases) EXPECT_EQ(CascadePosition(c.index, window, c.screen), c.expected) << c.index;
}

// A copy keeps the graph it was made of and draws it again at the size the pupil gives its window.
TEST_F(GraphPanelTest, ResizedCopyDrawsItsOwnGraphAgain) {
  LoadOneToTen();
  Build("1", "2");
  Click(&MainWindow::OpenGraphCopy);
  Build("1", "5");
  GraphCopyWindow& copy = *window().GraphCopies().back();
  copy.resize(copy.size() + kPanelSize);
  const QImage large = CopyPicture(copy);
  EXPECT_EQ(large.size(), kPanelSize * 2);
  EXPECT_EQ(large.pixel(kInsideFirstBarTwiceAsLarge), kSkyBlue);
  EXPECT_EQ(large.pixel(577, 449), qRgb(0, 0, 0));
  EXPECT_EQ(copy.Graph().counts, kFiveTwos);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// The panel grows with the room it has: a repaint at another size draws the last graph again for it,
// from memory, and at the first size again it is the picture it was.
TEST_F(GraphPanelTest, PanelOfAnotherSizeDrawsTheLastGraphForItsSize) {
  LoadOneToTen();
  Build("1", "2");
  const QImage histogram = Panel();
  Control<QLineEdit>(window(), "class_width_edit").setText("5");
  SizePanel(kPanelSize * 2);
  EXPECT_TRUE(RepaintLeavesTheTable());
  const QImage large = Panel();
  EXPECT_EQ(large.size(), kPanelSize * 2);
  EXPECT_EQ(large.pixel(kInsideFirstBarTwiceAsLarge), kSkyBlue);
  EXPECT_EQ(large.pixel(577, 449), qRgb(0, 0, 0));
  EXPECT_EQ(large.pixel(576, 448), qRgb(255, 255, 255));
  SizePanel(kPanelSize);
  EXPECT_TRUE(RepaintLeavesTheTable());
  EXPECT_EQ(Panel(), histogram);
  EXPECT_TRUE(dialogs_.messages().empty());
}

// The panel's graph and a copy's, saved in the format the chosen name ends with, drawn again at the
// size shown: a PNG at twice that size, an SVG and a PDF of that size.
TEST_F(GraphPanelTest, SaveWritesThePictureInTheFormatOfItsName) {
  LoadOneToTen();
  Build("1", "2");
  const QString png = folder_.filePath("graph.png");
  dialogs_.AnswerSave(png);
  Click(&MainWindow::SaveGraphImage);
  const QImage saved(png);
  EXPECT_EQ(saved.size(), kPanelSize * 2);
  EXPECT_EQ(saved.pixel(kInsideFirstBarTwiceAsLarge), kSkyBlue);
  EXPECT_EQ(saved.pixel(kInsideFirstBarTwiceAsLarge + QPoint(0, -60)), qRgb(255, 255, 255));
  ASSERT_EQ(dialogs_.save_requests().size(), 1u);
  EXPECT_EQ(dialogs_.save_requests()[0].filter, "PNG 画像|*.png|SVG 画像|*.svg|PDF 文書|*.pdf");
  EXPECT_EQ(dialogs_.save_requests()[0].suggested_path, "ヒストグラム.png");

  const QString svg = folder_.filePath("graph.SVG");
  dialogs_.AnswerSave(svg);
  Click(&MainWindow::OpenGraphCopy);
  Control<QAction>(*window().GraphCopies().back(), "save_action").trigger();
  QFile svg_file(svg);
  ASSERT_TRUE(svg_file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&svg_file);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QStringLiteral("svg"));
  EXPECT_EQ(xml.attributes().value("viewBox"), QStringLiteral("0 0 289 225"));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

  const QString pdf = folder_.filePath("graph.pdf");
  dialogs_.AnswerSave(pdf);
  Click(&MainWindow::SaveGraphImage);
  QFile pdf_file(pdf);
  ASSERT_TRUE(pdf_file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf_file.readAll().startsWith("%PDF"));
  EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(GraphPanelTest, SaveThatCannotBeDoneSaysWhyAndWritesNothing) {
  Click(&MainWindow::SaveGraphImage);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"まずグラフを作成してください"});
  EXPECT_TRUE(dialogs_.save_requests().empty());
  LoadOneToTen();
  Build("1", "2");
  const QString missing_folder = folder_.filePath("missing/graph.png");
  const QString other_format = folder_.filePath("graph.jpg");
  dialogs_.AnswerSave(missing_folder);
  Click(&MainWindow::SaveGraphImage);
  dialogs_.AnswerSave(other_format);
  Click(&MainWindow::SaveGraphImage);
  dialogs_.AnswerSave(std::nullopt);
  Click(&MainWindow::SaveGraphImage);
  EXPECT_EQ(MessageTexts(),
            (std::vector<QString>{
                QStringLiteral("ファイル \"%1\" を作成できません。指定されたパスが見つかりません。")
                    .arg(missing_folder),
                "画像は PNG、SVG、PDF のどれかで保存します。ファイル名の最後を .png、.svg、.pdf "
                "のどれかにしてください。"}));
  EXPECT_FALSE(QFile::exists(other_format));
}

// Whether some 2 × 2 block of device pixels, from an even corner, holds more than one colour: a
// picture drawn at a ratio of 2 does, one drawn at 1 and enlarged does not.
bool HasDetailBelowALogicalPixel(const QImage& image, const QRect& logical_area) {
  for (int y = logical_area.top(); y <= logical_area.bottom(); ++y)
    for (int x = logical_area.left(); x <= logical_area.right(); ++x) {
      const QRgb corner = image.pixel(2 * x, 2 * y);
      if (image.pixel(2 * x + 1, 2 * y) != corner || image.pixel(2 * x, 2 * y + 1) != corner ||
          image.pixel(2 * x + 1, 2 * y + 1) != corner)
        return true;
    }
  return false;
}

// Run by graph_panel_scaled_test on a screen scaled to 200 %: the panel's surface has twice as many
// pixels each way, lines and bars cover the device pixels of their logical pixels, texts are drawn
// at the full resolution, and the clipboard gets all of it.
TEST_F(GraphPanelTest, ScaledScreenGetsTheGraphAtItsPixelRatio) {
  if (Control<PaintBox>(window(), "graph_panel").devicePixelRatioF() != 2)
    GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  LoadOneToTen();
  Build("1", "2");
  const QImage panel = Panel();
  EXPECT_EQ(panel.size(), kPanelSize * 2);
  EXPECT_EQ(panel.devicePixelRatio(), 2);
  const QRgb black = qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  // The frame's outline, and the first bar's left outline at x 74 with its fill right of it.
  const std::pair<QPoint, QRgb> pixels[] = {{{0, 0}, black},        {{1, 1}, black},     {{2, 2}, white},
                                            {{147, 360}, white},    {{148, 360}, black}, {{149, 361}, black},
                                            {{150, 360}, kSkyBlue}, {{577, 449}, black}, {{575, 447}, white}};
  for (const auto& [point, colour] : pixels)
    EXPECT_EQ(panel.pixel(point), colour) << point.x() << "," << point.y();
  EXPECT_TRUE(HasDetailBelowALogicalPixel(panel, {40, 205, 220, 15}));  // the class labels

  WipePanel();
  EXPECT_TRUE(RepaintLeavesTheTable());
  EXPECT_EQ(Panel(), panel);
  Click(&MainWindow::CopyGraphToClipboard);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), panel);
}

TEST_F(GraphPanelTest, ClipboardGetsWhatThePanelAndACopyShow) {
  LoadOneToTen();
  Build("1", "2");
  Click(&MainWindow::CopyGraphToClipboard);
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied.size(), kPanelSize);
  EXPECT_EQ(copied, Panel());
  EXPECT_TRUE(Control<Picture>(window(), "graph_clipboard_picture").isHidden());

  Click(&MainWindow::OpenGraphCopy);
  Build("1", "5");
  Control<QAction>(*window().GraphCopies().back(), "copy_action").trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), copied);
}

// Whether the image has a pixel within the rectangle that `matches`.
bool HasPixelIn(const QImage& image, const QRect& area, bool (*matches)(QRgb)) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (matches(image.pixel(x, y))) return true;
  return false;
}

// Mostly red or mostly blue, as also the smoothed edges of a red or blue text are.
bool Reddish(QRgb pixel) { return qRed(pixel) >= 160 && qGreen(pixel) < 100 && qBlue(pixel) < 100; }
bool Bluish(QRgb pixel) { return qBlue(pixel) >= 160 && qRed(pixel) < 100 && qGreen(pixel) < 100; }

// A mean and a median far beyond the classes draw on a bitmap: their lines at the frame's edges, the
// mean's caption whole at the top right.
TEST(GraphImageTest, MarkersFarBeyondTheClassesStandAtTheEdges) {
  const GraphRecord record{.class_min = 1,
                           .class_width = 2,
                           .class_count = 5,
                           .tick_step = 5,
                           .mean = 1e300,
                           .median = -1e300,
                           .show_markers = true};
  const QImage image =
      DrawGraphImage({.kind = kHistogram, .record = record, .counts = {0, 2, 2, 2, 2, 2}}, kPanelSize, 1)
          .convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(HasPixelIn(image, {288, 22, 1, 180}, Reddish));
  EXPECT_TRUE(HasPixelIn(image, {0, 22, 1, 180}, Bluish));
  EXPECT_TRUE(HasPixelIn(image, {240, 0, 48, 20}, Reddish));
}

}  // namespace
}  // namespace varnoka
