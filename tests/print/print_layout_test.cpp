#include "print/print_layout.h"

#include <gtest/gtest.h>

#include "print/frequency_table_drawing.h"

namespace varnoka {
namespace {

TEST(PrintLayoutTest, GraphAcrossThePageBelowTheTableOrOnTheNextPage) {
  const PageArea portrait{1140, 1600};
  const PageArea landscape{1600, 1140};
  const struct {
    const char* what;
    PageArea page;
    int table_bottom;
    int panel_width;
    GraphPlacement expected;
  } cases[] = {
      // 1080 wide at the panel's 289:225, its title a margin below the table, the frame 31 lower.
      {"below the table", portrait, 400, 289, {false, 430, {30, 461, 1080, 840}}},
      // Room for 709 of its 840: still more than half the width.
      {"below the table, smaller", portrait, 800, 289, {false, 830, {30, 861, 910, 709}}},
      {"too little room: next page", portrait, 1200, 289, {true, 30, {30, 61, 1080, 840}}},
      {"landscape: below the table, smaller", landscape, 200, 289, {false, 230, {30, 261, 1090, 849}}},
      // The next page is shorter than the graph: as tall as the room, as wide as the proportions give.
      {"landscape: next page, smaller", landscape, 700, 289, {true, 30, {30, 61, 1347, 1049}}},
      {"no panel width", portrait, 400, 0, {false, 0, {0, 0, 0, 0}}},
  };
  for (const auto& c : cases) {
    const GraphPlacement placement = PlaceGraphBelowTable(c.page, c.table_bottom, 29, c.panel_width, 225);
    EXPECT_EQ(placement.new_page, c.expected.new_page) << c.what;
    EXPECT_EQ(placement.title_top, c.expected.title_top) << c.what;
    const GraphRect& frame = placement.frame;
    EXPECT_EQ((std::vector{frame.left, frame.top, frame.width, frame.height}),
              (std::vector{c.expected.frame.left, c.expected.frame.top, c.expected.frame.width,
                           c.expected.frame.height}))
        << c.what;
  }
}

TEST(PrintLayoutTest, JapaneseDateHasNoLeadingZeros) {
  EXPECT_EQ(JapaneseDate(2026, 12, 16), "2026年12月16日");
  EXPECT_EQ(JapaneseDate(2027, 1, 5), "2027年1月5日");
}

TEST(PrintLayoutTest, WholeWindowCornerIsATenthOfThePageWidth) {
  EXPECT_EQ(WindowPrintOffset(4961), 496);
  EXPECT_EQ(WindowPrintOffset(4800), 480);
  EXPECT_EQ(WindowPrintOffset(9), 0);
}

}  // namespace
}  // namespace varnoka
