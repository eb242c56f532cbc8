#include "desktop/widgets/zoom.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "desktop/widgets/controls.h"
#include "desktop/widgets/paint_box.h"
#include "desktop/widgets/text_grid.h"

namespace varnoka {
namespace {

TEST(ZoomTest, StepsStopAtEitherEndAndStoredValuesFindTheNearestStep) {
  const struct {
    int percent, in, out;
  } steps[] = {{100, 125, 100}, {125, 150, 100}, {150, 200, 125}, {200, 200, 150}};
  for (const auto& step : steps) {
    EXPECT_EQ(ZoomedIn(step.percent), step.in) << step.percent;
    EXPECT_EQ(ZoomedOut(step.percent), step.out) << step.percent;
  }
  const std::pair<int, int> stored[] = {{0, 100}, {-50, 100}, {130, 125}, {140, 150}, {1000, 200}};
  for (const auto& [value, step] : stored) EXPECT_EQ(NearestZoomStep(value), step) << value;
}

// A window of a button, a label with its own larger font, a grid and a paint box, as windows make them.
struct SampleWindow {
  QWidget client;
  QPushButton* button = MakeButton(&client, QStringLiteral("グラフの作成"), {704, 8, 113, 33});
  QLabel* title = MakeLabel(&client, QStringLiteral("度数分布表"), {344, 80, 95, 19}, 19);
  TextGrid* grid = new TextGrid(&client);
  PaintBox* box = new PaintBox(&client);

  SampleWindow() {
    client.setFont(PixelFont(QStringLiteral("IPAPGothic"), 12));
    grid->setGeometry(400, 216, 193, 129);
    grid->SetColumnCount(2);
    grid->SetRowCount(3);
    grid->SetColumnWidth(0, 82);
    box->setGeometry(672, 144, 289, 225);
  }
};

TEST(ZoomTest, WindowScalesEveryRectangleFontGridAndDrawingAndComesBackExactly) {
  SampleWindow window;
  const QRect title_designed = window.title->geometry();
  ZoomedControls zoomed(window.client);
  zoomed.SetPercent(150);
  EXPECT_EQ(window.button->geometry(), QRect(1056, 12, 170, 50));
  EXPECT_EQ(window.button->font().pixelSize(), 18);
  EXPECT_EQ(window.title->font().pixelSize(), 29);  // 19 × 1.5, rounded
  EXPECT_EQ(window.title->pos(), QPoint(516, 120));
  EXPECT_GT(window.title->width(), title_designed.width() * 1.4);  // sized to its caption in the larger font
  EXPECT_EQ(window.grid->columnWidth(0), 124);                     // 82 × 1.5 and its grid line
  EXPECT_EQ(window.grid->rowHeight(0), 37);                        // 24 × 1.5 and its grid line
  EXPECT_EQ(window.box->DrawingSize(), QSize(289, 225));           // the drawing is enlarged, not widened

  zoomed.SetPercent(100);
  EXPECT_EQ(window.button->geometry(), QRect(704, 8, 113, 33));
  EXPECT_EQ(window.button->font().pixelSize(), 12);
  EXPECT_EQ(window.title->geometry(), title_designed);
  EXPECT_EQ(window.grid->columnWidth(0), 83);
}

// A control made after the others keeps its designed rectangle as the window's zoom applies to it.
TEST(ZoomTest, ControlAddedLaterTakesTheZoom) {
  SampleWindow window;
  ZoomedControls zoomed(window.client);
  zoomed.SetPercent(200);
  auto* later = MakeButton(&window.client, QStringLiteral("代表値の計算"), {112, 360, 113, 25});
  zoomed.Add(*later);
  EXPECT_EQ(later->geometry(), QRect(224, 720, 226, 50));
  zoomed.SetPercent(125);
  EXPECT_EQ(later->geometry(), QRect(140, 450, 141, 31));
}

// At 200 % a line of the canvas is twice as long and as thick on the screen, and the picture has one
// pixel for each of the screen's.
TEST(ZoomTest, PaintBoxDrawsLargerAtItsZoom) {
  QWidget window;
  auto* box = new PaintBox(&window);
  box->resize(200, 100);
  box->SetZoom(2);
  ASSERT_EQ(box->DrawingSize(), QSize(100, 50));
  Canvas& canvas = box->GetCanvas();
  canvas.brush.SetColor(kRed);
  canvas.FillRect(10, 10, 20, 20);
  const QImage& surface = box->Surface();
  ASSERT_EQ(surface.size(), QSize(200, 100));
  EXPECT_EQ(surface.pixel(25, 25), qRgb(255, 0, 0));
  EXPECT_EQ(surface.pixel(39, 39), qRgb(255, 0, 0));
  EXPECT_EQ(surface.pixel(41, 41), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace varnoka
