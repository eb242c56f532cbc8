#include "desktop/widgets/folding_splitter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace varnoka {
namespace {

// A first pane whose contents want 600 × 400 and a second that takes the rest, in a shown splitter.
struct Panes {
  QWidget* contents = new QWidget;
  QWidget* second = new QWidget;
  FoldingSplitter splitter{new FittingScrollArea(contents), second, 0.4};
  std::vector<bool> folds;

  Panes() {
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* part = new QWidget;
    part->setFixedSize(600, 400);
    layout->addWidget(part);
    splitter.OnFold([this](bool folded) { folds.push_back(folded); });
    splitter.resize(1100, 800);
    splitter.show();
  }

  void Resize(int width, int height) {
    splitter.resize(width, height);
    QApplication::processEvents();
  }
};

// Side by side while the second pane keeps 40 % of the width, the first as wide as it wants; below at
// full width otherwise, the first then at most half the height.
TEST(FoldingSplitterTest, TheSecondPaneGoesBelowWhenItWouldHaveLessThanItsShare) {
  Panes panes;
  panes.Resize(1100, 800);
  EXPECT_FALSE(panes.splitter.IsFolded());
  EXPECT_EQ(panes.splitter.sizes().front(), 600);
  EXPECT_GE(panes.second->width(), 1100 * 0.4);
  panes.Resize(900, 1000);
  EXPECT_TRUE(panes.splitter.IsFolded());
  EXPECT_EQ(panes.second->width(), 900);
  EXPECT_EQ(panes.splitter.sizes().front(), 400);  // the height it wants, under half
  panes.Resize(900, 600);
  EXPECT_LE(panes.splitter.sizes().front(), 300);
  EXPECT_EQ(panes.folds, (std::vector<bool>{true}));
  panes.Resize(1100, 800);
  EXPECT_EQ(panes.folds, (std::vector<bool>{true, false}));
}

// A size set by dragging the handle stands as the window grows, and gives way when the panes change
// places.
TEST(FoldingSplitterTest, ADraggedSizeStandsUntilThePanesChangePlaces) {
  Panes panes;
  panes.Resize(1100, 800);
  QSplitterHandle* handle = panes.splitter.handle(1);
  const QPoint middle = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, middle);
  QTest::mouseMove(handle, middle - QPoint(100, 0));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(100, 0));
  ASSERT_EQ(panes.splitter.sizes().front(), 500);
  panes.Resize(1200, 800);
  EXPECT_EQ(panes.splitter.sizes().front(), 500);
  panes.Resize(900, 800);
  panes.Resize(1200, 800);
  EXPECT_EQ(panes.splitter.sizes().front(), 600);
}

}  // namespace
}  // namespace varnoka
