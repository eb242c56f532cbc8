#include "print/print_layout.h"

#include <gtest/gtest.h>

#include "print/frequency_table_drawing.h"

namespace varnoka {
namespace {

TEST(PrintLayoutTest, GraphFrameBesideTheTable) {
  const struct {
    int page_width, table_right, title_height;
    GraphRect expected;
  } cases[] = {
      {4800, 1430, 112, {1767, 150, 2022, 1574}},  // the worked page
      {4800, 4800, 112, {4800, 150, 0, 0}},        // table reaching the right edge
      {4800, 4815, 112, {4814, 150, -9, -7}},      // table beyond it: truncated toward zero
      {2000, 430, 0, {587, 30, 942, 733}},
  };
  for (const auto& c : cases) {
    const GraphRect frame = PrintedGraphFrame(c.page_width, c.table_right, c.title_height, 289, 225);
    EXPECT_EQ(frame.Left, c.expected.Left) << c.table_right;
    EXPECT_EQ(frame.Top, c.expected.Top) << c.table_right;
    EXPECT_EQ(frame.Width, c.expected.Width) << c.table_right;
    EXPECT_EQ(frame.Height, c.expected.Height) << c.table_right;
  }
}

TEST(PrintLayoutTest, WholeWindowCornerIsATenthOfThePageWidth) {
  EXPECT_EQ(WindowPrintOffset(4961), 496);
  EXPECT_EQ(WindowPrintOffset(4800), 480);
  EXPECT_EQ(WindowPrintOffset(9), 0);
}

TEST(PrintLayoutTest, HalfWidthLengthCountsShiftJisBytes) {
  const std::pair<std::string, int> cases[] = {
      {"以上　未満", 10}, {"相対度数(%)", 11}, {"100.0", 5}, {"5～10", 5},
      {"10～15", 6},      {"度数(人)", 8},     {"ｱｲｳ", 3},   {"", 0},
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(HalfWidthLength(text), length) << text;
}

}  // namespace
}  // namespace varnoka
