#include "desktop/widgets/zoom.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

// A window laid out as windows are: a button, a title with its own larger font, a box of a fixed width, a
// grid and a paint box, in a layout with margins and spacing.
struct SampleWindow {
  QWidget client;
  QVBoxLayout* layout = new QVBoxLayout(&client);
  QPushButton* button = MakeButton(&client, QStringLiteral("グラフの作成"));
  QLabel* title = MakeLabel(&client, QStringLiteral("度数分布表"), 19);
  QLineEdit* box = MakeEdit(&client);
  TextGrid* grid = new TextGrid(&client);
  PaintBox* panel = new PaintBox(&client);

  SampleWindow() {
    client.setFont(PixelFont(QStringLiteral("IPAPGothic"), 12));
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    for (QWidget* control : std::initializer_list<QWidget*>{button, title, box, grid, panel})
      layout->addWidget(control);
    box->setFixedWidth(81);
    grid->SetColumnCount(2);
    grid->SetRowCount(3);
    grid->SetColumnWidth(0, 82);
    panel->setMinimumSize(200, 150);
  }
};

TEST(ZoomTest, WindowScalesEveryFontSizeGridAndDrawingAndComesBackExactly) {
  SampleWindow window;
  ZoomedControls zoomed(window.client);
  zoomed.SetPercent(150);
  EXPECT_EQ(window.client.font().pixelSize(), 18);
  EXPECT_EQ(window.button->font().pixelSize(), 18);  // the window's font, inherited
  EXPECT_EQ(window.title->font().pixelSize(), 29);   // 19 × 1.5, rounded
  EXPECT_EQ(window.box->minimumWidth(), 122);        // 81 × 1.5, rounded
  EXPECT_EQ(window.box->maximumWidth(), 122);
  EXPECT_EQ(window.box->maximumHeight(), QWIDGETSIZE_MAX);  // no bound stays unbounded
  EXPECT_EQ(window.panel->minimumSize(), QSize(300, 225));
  EXPECT_EQ(window.layout->contentsMargins(), QMargins(12, 12, 12, 12));
  EXPECT_EQ(window.layout->spacing(), 9);
  EXPECT_EQ(window.grid->columnWidth(0), 124);  // 82 × 1.5 and its grid line
  EXPECT_EQ(window.grid->rowHeight(0), 37);     // 24 × 1.5 and its grid line
  window.panel->resize(450, 300);
  EXPECT_EQ(window.panel->DrawingSize(), QSize(300, 200));  // the drawing is enlarged, not widened

  zoomed.SetPercent(100);
  EXPECT_EQ(window.button->font().pixelSize(), 12);
  EXPECT_EQ(window.title->font().pixelSize(), 19);
  EXPECT_EQ(window.box->minimumWidth(), 81);
  EXPECT_EQ(window.panel->minimumSize(), QSize(200, 150));
  EXPECT_EQ(window.layout->contentsMargins(), QMargins(8, 8, 8, 8));
  EXPECT_EQ(window.layout->spacing(), 6);
  EXPECT_EQ(window.grid->columnWidth(0), 83);
}

// A control made after the others keeps its designed sizes as the window's zoom applies to it.
TEST(ZoomTest, ControlAddedLaterTakesTheZoom) {
  SampleWindow window;
  ZoomedControls zoomed(window.client);
  zoomed.SetPercent(200);
  auto* later = MakeButton(&window.client, QStringLiteral("代表値の計算"));
  later->setFixedSize(113, 25);
  zoomed.Add(*later);
  EXPECT_EQ(later->size(), QSize(226, 50));
  zoomed.SetPercent(125);
  EXPECT_EQ(later->size(), QSize(141, 31));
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

// A drawing that needs 225 units of height: a panel too low for it at 200 % draws at less than the zoom,
// down to 100 %.
TEST(ZoomTest, PaintBoxTooLowForItsDrawingDrawsAtLessThanTheZoom) {
  QWidget window;
  auto* box = new PaintBox(&window);
  box->SetZoom(2);
  box->SetLeastDrawingHeight(225);
  const std::pair<QSize, QSize> drawings[] = {
      {{400, 600}, {200, 300}}, {{400, 300}, {300, 225}}, {{200, 100}, {200, 100}}};
  for (const auto& [size, drawing] : drawings) {
    box->resize(size);
    EXPECT_EQ(box->DrawingSize(), drawing) << size.width() << "×" << size.height();
    EXPECT_EQ(box->Surface().size(), size);
  }
}

}  // namespace
}  // namespace varnoka
