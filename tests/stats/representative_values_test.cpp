/*
 * Checks median and modes on small hand-made lists, then the median against a full sort of many
 * random values. Both functions get unsorted input, and the empty list separates them: the median
 * raises an error, the modes are simply empty.
 */
#include "stats/representative_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/errors.h"

namespace varnoka {
namespace {

TEST(RepresentativeValuesTest, MedianAndModes) {
  struct Case {
    std::vector<double> values;
    double median;
    std::vector<double> modes;
  };
  // Modes are all values sharing the highest count, in ascending order, provided that count is at
  // least 2. In the pair with 0.1 + 0.2 the sum differs from 0.3 in its last bit, so nothing
  // repeats.
  const Case cases[] = {
      {{3, 1, 2}, 2, {}},
      {{4, 1, 3, 2}, 2.5, {}},
      {{1, 1, 2}, 1, {1}},
      {{2, 3, 1, 2, 1}, 2, {1, 2}},
      {{5, -1, 5, -1, 7, 7, 0}, 5, {-1, 5, 7}},
      {{9, 4, 9, 4, 9}, 9, {9}},
      {{42}, 42, {}},
      {{0.3, 0.1 + 0.2}, (0.3 + (0.1 + 0.2)) / 2, {}},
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
    // Eighths are exact in binary, so the mean of the two middle values can be compared for
    // equality.
    for (double& value : values) value = draw(random) / 8.0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double expected =
        count % 2 == 1 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
    EXPECT_EQ(Median(values), expected) << count << " values";
  }
}

TEST(RepresentativeValuesTest, MedianOfNoValuesIsARangeError) { EXPECT_THROW(Median({}), RangeError); }

TEST(RepresentativeValuesTest, NoValuesHaveNoModes) { EXPECT_TRUE(Modes({}).empty()); }

}  // namespace
}  // namespace varnoka
