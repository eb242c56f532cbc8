/*
 * Runs SortValues on lists that differ in size and in how often values repeat, and compares each
 * with what std::sort makes of a copy. One seeded generator fills the random lists in turn, so
 * adding or moving a call changes the data of those after it.
 */
#include "core/stats/sort_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace varnoka {
namespace {

std::vector<double> Heights(std::size_t count, std::mt19937_64& random) {
  std::normal_distribution<double> height(150, 8);
  std::vector<double> values(count);
  // Rounding to one decimal makes many of the heights equal, unlike the values of Distinct.
  for (double& value : values) value = std::round(height(random) * 10) / 10;
  return values;
}

std::vector<double> Distinct(std::size_t count, std::mt19937_64& random) {
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  std::vector<double> values(count);
  for (double& value : values) value = any(random);
  return values;
}

// Every kind of data the sort chooses a way for must come out as std::sort's result.
TEST(SortValuesTest, SortsLikeStdSort) {
  std::mt19937_64 random(7);
  std::vector<double> few_then_many = Heights(90'000, random);
  const std::vector<double> tail = Distinct(60'000, random);
  // The repeating heights come first, so a look at the start of the list alone would misjudge it.
  few_then_many.insert(few_then_many.end(), tail.begin(), tail.end());
  std::vector<double> signed_zeros(40'000);
  for (std::size_t i = 0; i < signed_zeros.size(); ++i)
    signed_zeros[i] = i % 3 == 0 ? -0.0 : (i % 3 == 1 ? 0.0 : -2.5);
  const struct {
    const char* name;
    std::vector<double> values;
  } cases[] = {
      {"small", {3, -1, 2.5, 2.5, 0}},
      {"heights to one decimal", Heights(200'000, random)},
      {"all distinct", Distinct(200'000, random)},
      {"distinct values appear late", few_then_many},
      {"negative and signed zeros", signed_zeros},
  };
  for (const auto& [name, values] : cases) {
    std::vector<double> sorted = values;
    SortValues(sorted);
    std::vector<double> expected = values;
    std::sort(expected.begin(), expected.end());
    // Vector equality treats -0.0 and 0.0 as equal, so the order among the zeros is not checked.
    EXPECT_EQ(sorted, expected) << name;
  }
}

}  // namespace
}  // namespace varnoka
