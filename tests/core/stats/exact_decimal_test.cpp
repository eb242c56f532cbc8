#include "core/stats/exact_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/stats/value_decimals.h"

namespace varnoka {
namespace {

ExactDecimal Decimal(std::int64_t coefficient, int exponent) {
  return ExactDecimal::Scaled(coefficient, exponent);
}

// Half up on the magnitude at the 16th significant digit, and only there.
TEST(ExactDecimalTest, QuotientsRoundHalfUpToFifteenDigits) {
  const struct {
    ExactDecimal dividend;
    std::int64_t divisor;
    const char* text;
  } cases[] = {
      {Decimal(1, 0), 3, "0.333333333333333"},
      {Decimal(2, 0), 3, "0.666666666666667"},
      {Decimal(-2, 0), 3, "-0.666666666666667"},
      {Decimal(725, -3), 9, "0.0805555555555556"},
      {Decimal(1234567890123455, -15), 1, "1.23456789012346"},
      {Decimal(-1234567890123455, -15), 1, "-1.23456789012346"},
      {Decimal(1234567890123454, -15), 1, "1.23456789012345"},
      {Decimal(9999999999999995, 0), 1, "1E16"},
      {Decimal(-2, 1), 5, "-4"},
      {Decimal(0, 5), 7, "0"},
      {Decimal(1, -400), 3, "3.33333333333333E-401"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundedQuotient(c.dividend, c.divisor).Text(), c.text) << c.text;
    EXPECT_LE(RoundedQuotient(c.dividend, c.divisor).SignificantDigits(), kGeneralDigits) << c.text;
  }
  EXPECT_EQ(Decimal(1234567890123455, -15).Text(), "1.23456789012346");
  EXPECT_EQ(Decimal(1234567890123455, -15).SignificantDigits(), 16);
  EXPECT_EQ(Decimal(12000, -1).SignificantDigits(), 2);
}

// The decimal a file's text holds: exactly the text for up to 15 digits, the shortest that reads back
// otherwise.
TEST(ExactDecimalTest, ShortestIsTheDecimalTheFileHolds) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"}, {-152.3, "-152.3"}, {1E300, "1E300"}, {0.000123456789012345, "0.000123456789012345"}};
  for (const auto& c : cases) EXPECT_EQ(ExactDecimal::Shortest(c.value).Text(), c.text);
  EXPECT_EQ((ExactDecimal::Shortest(0.1 + 0.2) - ExactDecimal::Shortest(0.3)).Text(), "4E-17");
  EXPECT_EQ(ExactDecimal::Shortest(152.3).LeadingExponent(), 2);
  EXPECT_EQ(ExactDecimal::Shortest(0.025).LeadingExponent(), -2);
}

// The extremes of the doubles survive the trip into a decimal and back; beyond them the nearest double is
// infinity or zero, and a quotient beyond 64 bits is held at the limit.
TEST(ExactDecimalTest, ConversionsAtTheExtremes) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double value : {kLargest, -kLargest, std::numeric_limits<double>::denorm_min(), 0.1 + 0.2})
    EXPECT_EQ(ExactDecimal::Shortest(value).ToDouble(), value) << value;
  EXPECT_EQ(ExactDecimal::AtGeneralDigits(0.1 + 0.2).Text(), "0.3");
  EXPECT_EQ(ExactDecimal::AtGeneralDigits(-kLargest).Text(), "-1.79769313486232E308");
  EXPECT_EQ(Decimal(1, 309).ToDouble(), kInfinity);
  EXPECT_EQ(Decimal(-1, 309).ToDouble(), -kInfinity);
  EXPECT_EQ(Decimal(1, -400).ToDouble(), 0);
  using Limits = std::numeric_limits<std::int64_t>;
  EXPECT_EQ(TruncatedQuotient(Decimal(1, 30), Decimal(3, 0)), Limits::max());
  EXPECT_EQ(TruncatedQuotient(Decimal(-1, 30), Decimal(3, 0)), Limits::min());
  EXPECT_EQ(TruncatedQuotient(Decimal(-7, 0), Decimal(25, -1)), -2);
}

// The quick pass gives exactly the sum of every value's Shortest decimal, whatever mix of decimal places,
// magnitudes and 16- or 17-digit values the data holds.
TEST(ValueDecimalsTest, SumMatchesTheSumOfEachDecimal) {
  std::mt19937_64 random(3);
  std::uniform_int_distribution<int> places(-5, 20);
  std::uniform_int_distribution<std::int64_t> digits(-999'999'999'999'999, 999'999'999'999'999);
  std::uniform_real_distribution<double> any(-1E6, 1E6);
  std::vector<double> values;
  for (int i = 0; i < 20'000; ++i) {
    if (i % 7 == 0) {
      values.push_back(any(random));  // mostly 16 or 17 digits
    } else {
      const int d = i % 50 < 40 ? 1 : places(random);  // runs of one place, then a mix
      const auto n = static_cast<double>(digits(random));
      const double power = std::pow(10.0, std::abs(d));
      values.push_back(d >= 0 ? n / power : n * power);
    }
  }
  values.push_back(1E300);
  values.push_back(-5E-324);
  ExactDecimal expected;
  for (const double value : values) expected = expected + ExactDecimal::Shortest(value);
  EXPECT_EQ((DecimalSum(values) - expected).Sign(), 0);
}

TEST(ValueDecimalsTest, MostDecimalPlaces) {
  const struct {
    std::vector<double> values;
    int places;
  } cases[] = {
      {{152.3, 150}, 1}, {{150, 152.3}, 1},   {{100, 300}, -2}, {{0, 100, 300}, -2}, {{0, 0}, 0},
      {{7}, 0},          {{0.012, 0.087}, 3}, {{1E17, 0.5}, 1}, {{1E-7, 3E-7}, 7},   {{0.1 + 0.2}, 17},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MostDecimalPlaces(c.values), c.places) << testing::PrintToString(c.values);
}

}  // namespace
}  // namespace varnoka
