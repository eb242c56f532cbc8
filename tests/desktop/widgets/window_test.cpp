#include "desktop/widgets/window.h"

#include <gtest/gtest.h>

namespace varnoka {
namespace {

// A 600 × 400 guide beside controls on a 1366 × 768 screen: on the side with the most room it fits on,
// level with the controls; where it fits on no side, on the roomiest one and still on the screen.
TEST(PlaceBesideTest, TheWindowStandsOnTheRoomiestSideItFitsOn) {
  const QRect screen(0, 0, 1366, 768);
  const struct {
    const char* controls;
    QRect area;
    QPoint place;
  } cases[] = {
      {"data column, left", {8, 120, 280, 600}, {296, 120}},
      {"graph, right", {740, 110, 620, 640}, {132, 110}},
      {"problem, across the top", {8, 40, 1290, 70}, {8, 118}},
      {"table, middle: no side has room", {300, 100, 500, 600}, {766, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controls);
    const QPoint place = PlaceBeside({600, 400}, c.area, screen);
    EXPECT_EQ(place, c.place);
    EXPECT_TRUE(screen.contains(QRect(place, QSize(600, 400))));
  }
  EXPECT_EQ(PlaceBeside({2000, 1000}, {100, 100, 50, 50}, screen), QPoint(0, 0));  // larger than the screen
}

}  // namespace
}  // namespace varnoka
