/*
 * Checks the arithmetic that places a graph and a window picture on a printed page, and the
 * wording of a date, with plain integers and no canvas.
 */
#include "core/print/print_layout.h"

#include <gtest/gtest.h>

#include "core/print/frequency_table_drawing.h"

namespace varnoka {
namespace {

TEST(PrintLayoutTest, GraphTakesTheRestOfThePageOrTheNextPage) {
  const PageArea portrait{1140, 1600};
  const PageArea landscape{1600, 1140};
  const struct {
    const char* what;
    PageArea page;
    int top;
    GraphPlacement expected;
  } cases[] = {
      // Its title a margin below the top, the frame 31 lower across the width, no taller than wide.
      {"no taller than wide", portrait, 400, {false, 430, {30, 461, 1080, 1080}}},
      {"down to the bottom margin", portrait, 800, {false, 830, {30, 861, 1080, 709}}},
      // 309 left: less than a fifth of the page.
      {"next page", portrait, 1200, {true, 30, {30, 61, 1080, 1080}}},
      {"landscape: down to the bottom margin", landscape, 200, {false, 230, {30, 261, 1540, 849}}},
      {"landscape: next page", landscape, 850, {true, 30, {30, 61, 1540, 1049}}},
  };
  for (const auto& c : cases) {
    // The margin is 30 at the sides and the bottom. From top 800 the frame starts at 861 and its
    // height is min(1080, 1600 - 30 - 861) = 709. From 1200 it would be 309, under 1600 / 5 = 320,
    // so a new page starts.
    const GraphPlacement placement = PlaceGraphInRest(c.page, c.top, 29);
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
  // The fraction is cut off, not rounded up: 4961 gives 496, and 9 gives 0.
  EXPECT_EQ(WindowPrintOffset(4961), 496);
  EXPECT_EQ(WindowPrintOffset(4800), 480);
  EXPECT_EQ(WindowPrintOffset(9), 0);
}

}  // namespace
}  // namespace varnoka
