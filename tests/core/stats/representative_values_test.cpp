/*
 * Checks the mean, median, modes, quartiles and ranges of lists of doubles, both as numbers and as
 * the labelled text rows shown for them. Most tests run a table of inputs through one or two calls
 * and compare exactly, with no tolerance, so a single stray binary digit fails them. The functions
 * ending in OfSorted get ascending lists here, while Median, Modes, Mean and
 * RepresentativeValueRows also get unordered ones. RepresentativeValueRowsOfSorted is handed its
 * mean, so the tests pass it the DecimalMean of the same list.
 */
#include "core/stats/representative_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "core/stats/data_values.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

TEST(RepresentativeValuesTest, MedianAndModes) {
  struct Case {
    std::vector<double> values;
    double median;
    std::vector<double> modes;
  };
  // Modes are expected in ascending order, and a list where nothing repeats has none. {5, -1, 5,
  // -1, 7, 7, 0} sorts to -1, -1, 0, 5, 5, 7, 7: the middle is 5, and three values tie at two
  // occurrences, so all three are modes.
  const Case cases[] = {
      {{3, 1, 2}, 2, {}},
      {{4, 1, 3, 2}, 2.5, {}},
      {{1, 1, 2}, 1, {1}},
      {{2, 3, 1, 2, 1}, 2, {1, 2}},
      {{5, -1, 5, -1, 7, 7, 0}, 5, {-1, 5, 7}},
      {{9, 4, 9, 4, 9}, 9, {9}},
      {{42}, 42, {}},
      // 0.3 and 0.30000000000000004 as the file holds them: their midpoint rounds to 0.3.
      {{0.3, 0.1 + 0.2}, 0.3, {}},
      {{6, 6, 6, 6}, 6, {6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Median(c.values), c.median) << testing::PrintToString(c.values);
    EXPECT_EQ(Modes(c.values), c.modes) << testing::PrintToString(c.values);
  }
}

TEST(RepresentativeValuesTest, MedianMatchesTheMiddleOfTheSortedValues) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> draw(-500, 500);
  for (const std::size_t count : {10'000u, 10'001u}) {
    std::vector<double> values(count);
    // Eighths are exact in binary, and so is the midpoint of two of them. The expected value below
    // therefore carries no rounding error and can be compared with EXPECT_EQ.
    for (double& value : values) value = draw(random) / 8.0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double expected =
        count % 2 == 1 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
    EXPECT_EQ(Median(values), expected) << count << " values";
  }
}

// The mean a pupil computes: the exact sum divided by the count, then written to 15 digits.
TEST(RepresentativeValuesTest, MeanIsCorrectlyRoundedAndNeverOverflows) {
  // Two of these added as doubles already give infinity, so the cases below pass only if the sum
  // is kept in something wider than a double.
  constexpr double kLargest = std::numeric_limits<double>::max();
  const struct {
    std::vector<double> values;
    const char* mean;
  } cases[] = {
      {{79.6, 191.2, 22.2}, "97.6666666666667"},
      {{1E308, 1E308}, "1E308"},
      {{kLargest, kLargest, kLargest}, "1.79769313486232E308"},
      {{-kLargest, kLargest}, "0"},
      {{1E16, 1, -1E16}, "0.333333333333333"},  // summed in file order, the 1 would be lost
      {std::vector<double>(10, 0.1), "0.1"},
      {{-2.5}, "-2.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatGeneral(Mean(c.values)), c.mean) << testing::PrintToString(c.values);
  // Adding the two middle values before halving would overflow. The midpoint of two equal values
  // must be that value, even at the ends of the double range.
  EXPECT_EQ(Median(std::vector<double>{kLargest, kLargest}), kLargest);
  EXPECT_EQ(Median(std::vector<double>{-kLargest, -kLargest}), -kLargest);
}

// The values a pupil computes by hand from the decimals of the file, rounded once half up at the 16th
// significant digit: no binary remainder and never more than 15 digits.
TEST(RepresentativeValuesTest, ValuesAsAPupilComputesThem) {
  const struct {
    const char* label;
    std::vector<double> sorted;
    const char* text;
  } cases[] = {
      {"平均値", {-0.2, -0.1, 0.3}, "0"},
      {"平均値", {-3.5, -2.8, -1.4, 3.7, 3.8}, "-0.04"},
      {"平均値", {0, 0, 1}, "0.333333333333333"},
      {"平均値", {0, 1, 1}, "0.666666666666667"},
      {"平均値", {0.001, 0.002, 1E300}, "3.33333333333333E299"},
      {"平均値", {1.0000000000000002, 1.0000000000000004}, "1"},
      {"平均値", {-0.000123456789012345, 0.000123456789012345, 123456.789012345}, "41152.263004115"},
      {"中央値", {-12.5, 12.501}, "0.0005"},
      {"第1四分位数", {-12.5, 12.501, 20, 30}, "0.0005"},
      {"中央値", {0.30000000000000004}, "0.3"},
      {"中央値", {1.23456789012345, 1.23456789012346}, "1.23456789012346"},
      // 15-digit values whose exact differences need 17 and 19 digits; the rounded quartiles would give
      // 0.199938271605495.
      {"範囲", {0.000123456789012345, 0.1}, "0.0998765432109877"},
      {"四分位範囲", {0.000123456789012345, 0.1, 0.2, 0.300000000000001}, "0.199938271605494"},
      {"第3四分位数", {1, 2, 12345678901234.5, 12345678901234.6}, "12345678901234.6"},
  };
  for (const auto& c : cases) {
    const std::vector<LabelledValue> rows = RepresentativeValueRowsOfSorted(c.sorted, DecimalMean(c.sorted));
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&c](const auto& r) { return r.label == c.label; });
    // ASSERT rather than EXPECT: it leaves the test when no row has the label, because the next
    // line dereferences the iterator.
    ASSERT_NE(row, rows.end()) << c.label;
    EXPECT_EQ(row->text, c.text) << c.label << " of " << testing::PrintToString(c.sorted);
  }
}

// The doubles the graphs mark are those of the rounded decimals.
TEST(RepresentativeValuesTest, DoublesAreThoseOfTheRoundedDecimals) {
  const std::vector<double> sorted{-3.5, -2.8, -1.4, 3.7, 3.8};
  EXPECT_EQ(Mean(sorted), -0.04);
  EXPECT_EQ(DecimalMean(sorted).Text(), "-0.04");
  const std::vector<double> halves{-12.5, 12.501};
  EXPECT_EQ(MedianOfSorted(halves), 0.0005);
  EXPECT_EQ(Median(std::vector<double>{12.501, -12.5}), 0.0005);
  // The lower half gives 1.117283945061725, which rounds half up to 1.11728394506173; the upper
  // half gives 1.61728394506173 exactly. The interquartile range is taken from the unrounded
  // quartiles, hence 0.500000000000005; the rounded ones would give 0.5.
  const Quartiles quartiles =
      QuartilesOfSorted(std::vector<double>{1, 1.23456789012345, 1.23456789012346, 2});
  EXPECT_EQ(quartiles.first.ToDouble(), 1.11728394506173);
  EXPECT_EQ(quartiles.third.ToDouble(), 1.61728394506173);
  EXPECT_EQ(quartiles.interquartile_range.Text(), "0.500000000000005");
}

TEST(RepresentativeValuesTest, RowsAsTheWindowListsThem) {
  const std::vector<LabelledValue> one_mode{
      {"最小値", "1"}, {"最大値", "3"},      {"平均値", "1.75"},     {"中央値", "1.5"},    {"最頻値", "1"},
      {"範囲", "2"},   {"第1四分位数", "1"}, {"第3四分位数", "2.5"}, {"四分位範囲", "1.5"}};
  EXPECT_EQ(RepresentativeValueRows(std::vector<double>{1, 3, 1, 2}), one_mode);
  // With two modes the labels are numbered and each mode has its own row, so the list grows to ten
  // rows and those after the modes move down.
  const std::vector<LabelledValue> two_modes{
      {"最小値", "1"},  {"最大値", "3"}, {"平均値", "1.8"},    {"中央値", "2"},        {"最頻値1", "1"},
      {"最頻値2", "2"}, {"範囲", "2"},   {"第1四分位数", "1"}, {"第3四分位数", "2.5"}, {"四分位範囲", "1.5"}};
  EXPECT_EQ(RepresentativeValueRows(std::vector<double>{2, 3, 1, 2, 1}), two_modes);
}

// Every row comes from the values' decimals rounded once by one rule, so that none shows outside
// [最小値, 最大値], also for 16 digits and for the smallest doubles.
TEST(RepresentativeValuesTest, RowsOfSixteenDigitAndSubnormalValuesStayWithinTheirRange) {
  const auto texts = [](std::vector<double> values) {
    std::vector<std::string> shown;
    for (const LabelledValue& row : RepresentativeValueRows(values)) shown.push_back(row.text);
    return shown;
  };
  const std::string rounded = "1.00000000000015";
  // A single value has no mode, so there are eight texts here and nine in the next check, where
  // the value occurs twice. The 16th digit of the input is a 5 and rounds up in each row alike.
  EXPECT_EQ(texts({1.000000000000145}),
            (std::vector<std::string>{rounded, rounded, rounded, rounded, "0", rounded, rounded, "0"}));
  EXPECT_EQ(
      texts({1.000000000000145, 1.000000000000145}),
      (std::vector<std::string>{rounded, rounded, rounded, rounded, rounded, "0", rounded, rounded, "0"}));
  // The rows start from the shortest decimals, 5E-324 and 1E-323, not from the exact binary
  // values. So the midpoint shows as 7.5E-324, although no double lies between the two.
  EXPECT_EQ(texts({5E-324, 1E-323}), (std::vector<std::string>{"5E-324", "1E-323", "7.5E-324", "7.5E-324",
                                                               "5E-324", "5E-324", "1E-323", "5E-324"}));
}

// The textbook quartiles, and differences without binary remainders (0.3 − 0.1 is "0.2").
TEST(RepresentativeValuesTest, QuartilesRangeAndInterquartileRange) {
  // With an odd count the middle value belongs to neither half: for 1 to 9 the lower half is 1 to
  // 4 and q1 is 2.5. A single value is its own quartiles.
  const struct {
    std::vector<double> sorted;
    const char *q1, *q3, *range, *iqr;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, "2.5", "7.5", "8", "5"},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "3", "8", "9", "5"},
      {{152.3}, "152.3", "152.3", "0", "0"},
      {{4, 4, 4, 4}, "4", "4", "0", "0"},
      {{-0.3, -0.1, 0.2, 0.4, 0.5}, "-0.2", "0.45", "0.8", "0.65"},
      {{0.1, 0.2, 0.3, 0.4}, "0.15", "0.35", "0.3", "0.2"},
      {{7.4, 8.1, 8.1, 8.6, 9, 9.8}, "8.1", "9", "2.4", "0.9"},
  };
  for (const auto& c : cases) {
    std::vector<LabelledValue> rows = RepresentativeValueRowsOfSorted(c.sorted, DecimalMean(c.sorted));
    // Counted from the end, because the number of mode rows before these four depends on the data.
    const std::vector<LabelledValue> last_four(rows.end() - 4, rows.end());
    EXPECT_EQ(last_four,
              (std::vector<LabelledValue>{
                  {"範囲", c.range}, {"第1四分位数", c.q1}, {"第3四分位数", c.q3}, {"四分位範囲", c.iqr}}))
        << c.q1;
  }
}

// A data set without values computes no representative values: they are defined for one value or more.
TEST(RepresentativeValuesTest, AnEmptyDataSetHasNone) {
  const DataValues values(std::make_shared<const LoadedData>());
  EXPECT_TRUE(values.Empty());
  EXPECT_TRUE(values.RepresentativeValueRows().empty());
  // The mean of no values is given as 0, so only Empty() tells it from a real mean of 0.
  EXPECT_EQ(values.MeanValue(), 0);
}

TEST(RepresentativeValuesTest, NoValuesHaveNoModes) { EXPECT_TRUE(Modes({}).empty()); }

}  // namespace
}  // namespace varnoka
