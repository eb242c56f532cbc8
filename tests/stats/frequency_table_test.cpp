/*
 * Pins down the arithmetic and the texts of a frequency table: the number of classes from first
 * bound, width and maximum, then the boundaries, the count in each class and the warning about
 * values outside. BuildTable chains these steps in the order in which they depend on each other,
 * so one table of cases checks them together, while later tests probe single functions at their
 * limits. The fixture at the end writes raw bytes to a temporary folder and reads them back as
 * data values.
 */
#include "stats/frequency_table.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <limits>
#include <random>

#include "platform/errors.h"
#include "stats/class_arithmetic.h"

namespace varnoka {
namespace {

std::vector<double> OneToTen() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

std::vector<double> TenthsUpToOne() { return {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}; }

// Class count, frequencies and warning of a whole table, as the table build computes them.
struct Table {
  std::int32_t classes;
  countdata frequencies;
  std::optional<std::string> warning;
};

// The class count comes first because it fixes the number of boundaries, and the last boundary
// then serves as upper limit for the warning. `values` must not be empty, since both iterators are
// dereferenced. For a count of -1 the list still holds the first bound, so back() has an element
// to return.
Table BuildTable(const std::vector<double>& values, double a, double w) {
  const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
  const std::int32_t classes = ClassCount(a, w, *maximum);
  const std::vector<double> boundaries = ClassBoundaries(a, w, classes);
  return {classes, CountClasses(values, boundaries), RangeWarning(*minimum, *maximum, a, boundaries.back())};
}

TEST(FrequencyTableTest, ClassesAndFrequencies) {
  struct Case {
    std::vector<double> values;
    double a;
    double w;
    std::int32_t classes;
    countdata frequencies;  // element 0 unused
    std::optional<std::string> warning;
  };
  // The expected count is the whole part of (maximum - a) / w, plus 1: for a=3, w=2 and maximum 10
  // that is 3 + 1 = 4, with boundaries 3, 5, 7, 9, 11. The first class also takes what lies below
  // its lower bound, here 1 and 2 besides 3 and 4, hence its frequency 4 and the warning.
  const Case cases[] = {
      // Whole numbers: a value on a boundary counts in the class above it.
      {OneToTen(), 1, 2, 5, {0, 2, 2, 2, 2, 2}, std::nullopt},
      {OneToTen(), 0, 5, 3, {0, 4, 5, 1}, std::nullopt},
      {OneToTen(), 3, 2, 4, {0, 4, 2, 2, 2}, "下限以下のデータがあります"},
      {OneToTen(), 1, 3, 4, {0, 3, 3, 3, 1}, std::nullopt},
      // Classroom data with decimal widths: every value on a boundary counts where its label says,
      // and the maximum lies in the last class.
      {TenthsUpToOne(), 0, 0.1, 11, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, std::nullopt},
      {TenthsUpToOne(), 0, 0.2, 6, {0, 1, 2, 2, 2, 2, 1}, std::nullopt},
      {TenthsUpToOne(), 0.1, 0.3, 4, {0, 3, 3, 3, 1}, std::nullopt},
      {{1.1, 1.6, 2.1, 2.6, 3.1}, 1.1, 0.5, 5, {0, 1, 1, 1, 1, 1}, std::nullopt},
      {{0.3, 2.8, 4.1, 5.3, 7.8, 10.3}, 0.3, 2.5, 5, {0, 1, 2, 1, 1, 1}, std::nullopt},
      {{35.4, 36.6, 36.9, 37.2, 37.5}, 35.7, 0.3, 7, {0, 1, 0, 0, 1, 1, 1, 1}, "下限以下のデータがあります"},
      // A negative width runs the classes downwards; the rule still applies as it stands.
      {OneToTen(), 10, -2, 1, {0, 7}, "下限以下のデータや上限以上のデータがあります"},
      // A first bound above the maximum leaves no class.
      {OneToTen(), 20, 5, -1, {0}, "下限以下のデータがあります"},
      {OneToTen(), 15, 5, 0, {0}, "下限以下のデータがあります"},
  };
  for (const Case& c : cases) {
    const Table table = BuildTable(c.values, c.a, c.w);
    const std::string label =
        testing::PrintToString(c.values) + " a=" + std::to_string(c.a) + " w=" + std::to_string(c.w);
    EXPECT_EQ(table.classes, c.classes) << label;
    EXPECT_EQ(table.frequencies, c.frequencies) << label;
    EXPECT_EQ(table.warning, c.warning) << label;
  }
}

// Compared exactly, because a boundary off by one bit moves a value to another class: plain 0.1 *
// 3 gives 0.30000000000000004, and a value of 0.3 would then count in the class below.
TEST(FrequencyTableTest, BoundariesAreTheValuesOfTheirLabels) {
  EXPECT_EQ(ClassBoundary(0, 0.1, 3), 0.3);
  EXPECT_EQ(ClassBoundary(0, 0.2, 3), 0.6);
  EXPECT_EQ(ClassBoundary(35.7, 0.3, 6), 37.5);
  EXPECT_EQ(ClassBoundaries(1, 2, 3), (std::vector<double>{1, 3, 5, 7}));
  EXPECT_EQ(ClassBoundaries(20, 5, -1), (std::vector<double>{20}));
  EXPECT_EQ(ClassLabel(ClassBoundary(0, 0.1, 2), ClassBoundary(0, 0.1, 3)), "0.2～0.3");
}

TEST(FrequencyTableTest, CountingMatchesTheCumulativeRule) {
  std::mt19937 random(11);
  // Drawn from -5.0 to 45.0 while the classes span 0 to 42, so values fall outside at both ends.
  // Negative ones belong to class 1, as `previous` starts at 0; those from 42 up belong to no
  // class.
  std::uniform_int_distribution<int> tenths(-50, 450);
  std::vector<double> values(5000);
  for (double& value : values) value = tenths(random) / 10.0;
  const std::vector<double> boundaries = ClassBoundaries(0, 0.7, 60);
  const countdata frequencies = CountClasses(values, boundaries);
  std::int32_t previous = 0;
  for (std::size_t r = 1; r < boundaries.size(); ++r) {
    const auto below = static_cast<std::int32_t>(
        std::count_if(values.begin(), values.end(), [&](double v) { return boundaries[r] > v; }));
    EXPECT_EQ(frequencies[r], below - previous) << "class " << r;
    previous = below;
  }
}

TEST(FrequencyTableTest, ClassWidthZeroIsAFloatError) {
  struct Case {
    double maximum;
    const char* message;
  };
  // With first bound 1, maximum 10 divides 9 by 0 and maximum 1 divides 0 by 0, two different
  // floating-point errors with their own messages.
  for (const Case c : {Case{10, "0 による浮動小数点数除算"}, Case{1, "不正な浮動小数点数演算命令"}}) {
    try {
      ClassCount(1, 0, c.maximum);
      ADD_FAILURE() << "no error for maximum " << c.maximum;
    } catch (const FloatError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(FrequencyTableTest, TinyWidthsGiveHugeClassCountsWithoutOverflow) {
  constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
  constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
  // 100 / 0.000001 is 100000000, plus 1. With 1E-300 the quotient is about 1E302, far beyond 32
  // bits, so the count stops at the nearest limit, the negative one when the maximum lies below
  // the first bound.
  EXPECT_EQ(ClassCount(0, 0.000001, 100), 100000001);
  EXPECT_EQ(ClassCount(0, 1E-300, 100), kHighest);
  EXPECT_EQ(ClassCount(100, 1E-300, 0), kLowest);
  // 99.9 / 0.1 is 999, plus 1 gives exactly the limit of 1000; 100.1 gives 1002 and exceeds it.
  EXPECT_GT(ClassCount(0, 0.1, 100.1), kMaxClassCount);
  EXPECT_EQ(ClassCount(0, 0.1, 99.9), kMaxClassCount);
}

TEST(FrequencyTableTest, Texts) {
  EXPECT_EQ(ClassHeader(""), "以上　未満");
  EXPECT_EQ(ClassHeader("cm"), "以上　未満(cm)");
  EXPECT_EQ(FrequencyHeader(""), "度数");
  EXPECT_EQ(FrequencyHeader("人"), "度数(人)");
  EXPECT_EQ(ClassLabel(1.5, 2), "1.5～2");
  EXPECT_EQ(RelativeFrequencyText(3, 8), "37.5");
  EXPECT_EQ(RelativeFrequencyText(1, 3), "33.3");
  EXPECT_EQ(RelativeFrequencyText(0, 7), "0.0");
  EXPECT_EQ(RelativeFrequencyText(5, 5), "100.0");
  EXPECT_THROW(RelativeFrequencyText(0, 0), FloatError);
}

TEST(FrequencyTableTest, TableHeight) {
  // Each row adds 26 to a base of 52, so 5 rows give 52 + 130 = 182. From 10 rows on the height
  // stays at 312.
  const std::pair<std::int32_t, int> cases[] = {{0, 52}, {5, 182}, {9, 286}, {10, 312}, {1000, 312}};
  for (const auto& [rows, height] : cases) EXPECT_EQ(TableHeight(rows), height) << rows << " rows";
}

class DataFileTest : public testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    const std::string path = directory_.filePath("values.dat").toStdString();
    // Binary mode keeps line ends as the test spells them. The unnamed stream closes at the end of
    // this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  QTemporaryDir directory_;
};

TEST_F(DataFileTest, ReadsDataLinesUpToTheCapacity) {
  // The blank line after 4 ends the data: even with capacity 10 the 9 is not read. A capacity of
  // zero or less yields no values.
  const std::string path = Write("1\r\n2.5\n-3\n4\n\n9\n");
  EXPECT_EQ(ReadDataValues(path, 4), (std::vector<double>{1, 2.5, -3, 4}));
  EXPECT_EQ(ReadDataValues(path, 2), (std::vector<double>{1, 2.5}));
  EXPECT_EQ(ReadDataValues(path, 10), (std::vector<double>{1, 2.5, -3, 4}));
  EXPECT_TRUE(ReadDataValues(path, 0).empty());
  EXPECT_TRUE(ReadDataValues(path, -5).empty());
}

TEST_F(DataFileTest, Failures) {
  EXPECT_THROW(ReadDataValues(Write("1\nx\n"), 5), ConversionError);
  EXPECT_THROW(ReadDataValues(directory_.filePath("missing.dat").toStdString(), 5), InOutError);
}

}  // namespace
}  // namespace varnoka
