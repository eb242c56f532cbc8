#include "core/stats/compared_values.h"

#include <gtest/gtest.h>

namespace varnoka {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(ComparedValuesTest, RowsOfBothSetsMeetByLabel) {
  const std::vector<LabelledValue> first{{"データ数", "3"}, {"平均値", "2"}, {"最頻値", "1"}, {"範囲", "4"}};
  const std::vector<LabelledValue> second{{"データ数", "4"}, {"平均値", "7.5"}, {"最頻値1", "6"},
                                          {"最頻値2", "9"},  {"範囲", "3"},     {"平均値(度数分布表)", "7"}};
  EXPECT_EQ(ValuesSideBySide("1組", first, "2組", second), (Rows{{"", "1組", "2組"},
                                                                 {"データ数", "3", "4"},
                                                                 {"平均値", "2", "7.5"},
                                                                 {"最頻値1", "1", "6"},
                                                                 {"最頻値2", "", "9"},
                                                                 {"範囲", "4", "3"},
                                                                 {"平均値(度数分布表)", "", "7"}}));
}

// A set without modes has no 最頻値 row; the other set's rows keep their place among the labels, and a
// digit inside a label is not a row number.
TEST(ComparedValuesTest, ARowOnlyTheSecondSetHasKeepsItsPlace) {
  const std::vector<LabelledValue> first{{"中央値", "2"}, {"第1四分位数", "1"}};
  const std::vector<LabelledValue> second{{"中央値", "5"}, {"最頻値", "5"}, {"第1四分位数", "4"}};
  EXPECT_EQ(ValuesSideBySide("a", first, "b", second),
            (Rows{{"", "a", "b"}, {"中央値", "2", "5"}, {"最頻値", "", "5"}, {"第1四分位数", "1", "4"}}));
}

}  // namespace
}  // namespace varnoka
