#include "core/stats/class_arithmetic.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/text/errors.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

TEST(ClassScaleTest, CountFromTheExactQuotient) {
  constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
  constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
  const struct {
    double a, w, maximum;
    std::int32_t count;
  } cases[] = {
      {1, 2, 10, 5},
      {0, 5, 10, 3},
      {3, 2, 10, 4},
      {-0.3, 0.1, 0, 4},
      {35.7, 0.3, 37.5, 7},
      {0.1, 0.3, 1, 4},
      {-35.7, 1, 0.3, 37},
      {-12.6, 0.2, 0.2, 65},
      {0, 0.1, 99.9, 1000},
      {0, 0.1, 100.1, 1002},
      {0, 0.000001, 100, 100000001},
      {0, 1E-300, 100, kHighest},
      {100, 1E-300, 0, kLowest},
      {20, 5, 10, -1},
      {15, 5, 10, 0},
      // The maximum counts as the decimal the file holds: 0.30000000000000004 lies past 0.3, and a
      // maximum of 16 digits lies in the last class, not below an empty one.
      {0, 0.1, 0.30000000000000004, 4},
      {0.123456789012345, 1E-15, 0.1234567890123457, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClassScale(c.a, c.w).Count(c.maximum), c.count)
        << "a=" << c.a << " w=" << c.w << " max=" << c.maximum;
}

// Boundaries of classroom bounds and widths carry no binary remainder: each label has no more
// decimals than a and w together, and each boundary is the number its label reads as.
TEST(ClassScaleTest, BoundariesAreTheDecimalsOfTheirLabels) {
  for (int tenths = -500; tenths <= 500; ++tenths) {
    const double a = tenths / 10.0;
    for (const double w : {0.1, 0.2, 0.25, 0.3, 1.0, 2.5}) {
      const ClassScale scale(a, w);
      for (std::int32_t r = 0; r <= 40; ++r) {
        const std::string text = scale.BoundaryText(r);
        const auto point = text.find('.');
        ASSERT_TRUE(point == std::string::npos || text.size() - point - 1 <= 3) << text;
        ASSERT_EQ(scale.Boundary(r), TextToFloat(text)) << text;
      }
    }
  }
  EXPECT_EQ(ClassScale(-0.3, 0.1).BoundaryText(3), "0");
  EXPECT_EQ(ClassScale(-35.7, 1).BoundaryText(34), "-1.7");
  EXPECT_EQ(ClassScale(-12.6, 0.2).BoundaryText(64), "0.2");
  EXPECT_EQ(ClassScale(1, 2).Boundaries(3), (std::vector<double>{1, 3, 5, 7}));
  EXPECT_EQ(ClassScale(20, 5).Boundaries(-1), (std::vector<double>{20}));
}

// a and w are taken at the 15 digits their boxes show, whatever binary value they came from.
TEST(ClassScaleTest, BoundAndWidthAtFifteenDigits) {
  EXPECT_EQ(ClassScale(0.1 + 0.2, 0.1).BoundaryText(1), "0.4");
  EXPECT_EQ(ClassScale(1.5E-5, 1E-6).BoundaryText(2), "1.7E-5");
}

TEST(ClassScaleTest, Refusals) {
  for (const auto& [width, maximum] : {std::pair{0.0, 10.0}, std::pair{0.0, 1.0}, std::pair{-2.0, 1.0}}) {
    try {
      ClassScale(1, width).Count(maximum);
      ADD_FAILURE() << "no error for width " << width;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), kWidthMessage);
    }
  }
  const ClassScale beyond(1.7E308, 1E308);
  EXPECT_EQ(beyond.Boundary(0), 1.7E308);
  try {
    beyond.Boundary(1);
    ADD_FAILURE() << "no error";
  } catch (const InputError& error) {
    EXPECT_STREQ(error.what(), kBoundaryOutOfRangeMessage);
  }
  EXPECT_THROW(ClassScale(-1.7E308, 1E308).Boundary(-1), InputError);
}

// Classes a pupil could not tell apart: boundaries that are one double, or that need more than 15 digits.
TEST(ClassScaleTest, BoundariesThatCannotBeToldApartAreRefused) {
  const struct {
    double a, w;
    std::int32_t classes;
    const char* message;
  } cases[] = {
      {1E17, 1, 1, kBoundariesTooFineMessage},
      {1E20, 1, 3, kBoundariesTooFineMessage},
      {0.5, 2.56801330498033E307, 1, kBoundaryDigitsMessage},
      {123456789012345, 0.5, 2, kBoundaryDigitsMessage},
      {0.1, 1E-16, 1, kBoundaryDigitsMessage},
  };
  for (const auto& c : cases) {
    try {
      ClassScale(c.a, c.w).Boundaries(c.classes);
      ADD_FAILURE() << "no error for a=" << c.a << " w=" << c.w;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), c.message) << "a=" << c.a << " w=" << c.w;
    }
  }
  EXPECT_EQ(ClassScale(123456789012340, 5).Boundaries(2).back(), 123456789012350);
  EXPECT_EQ(ClassScale(0.1, 1E-14).Boundaries(1).back(), 0.10000000000001);
}

TEST(ReadClassInputsTest, ReadsTheBoxesAsTyped) {
  const ClassInputs half = ReadClassInputs({"130", " 2.5", "40"});
  EXPECT_EQ(half.first_bound, 130);
  EXPECT_EQ(half.width, 2.5);
  EXPECT_EQ(half.data_count, 40);
  const ClassInputs full = ReadClassInputs({"－１３０．５", "５", "４０\u3000"});
  EXPECT_EQ(full.first_bound, -130.5);
  EXPECT_EQ(full.width, 5);
  EXPECT_EQ(full.data_count, 40);
}

// The first box without a usable value is named, whatever the boxes after it hold.
TEST(ReadClassInputsTest, TheMessageNamesTheBoxAndSaysWhatToType) {
  const struct {
    TypedClasses typed;
    const char* message;
  } cases[] = {
      {{"abc", "5", "40"}, kFirstBoundMessage},   {{"", "0", "0"}, kFirstBoundMessage},
      {{"1e400", "5", "40"}, kFirstBoundMessage}, {{"130", "0", "40"}, kWidthMessage},
      {{"130", "-5", "x"}, kWidthMessage},        {{"130", "５cm", "40"}, kWidthMessage},
      {{"130", "5", "0"}, kDataCountMessage},     {{"130", "5", "4.5"}, kDataCountMessage},
      {{"130", "5", ""}, kDataCountMessage},
  };
  for (const auto& c : cases) {
    try {
      ReadClassInputs(c.typed);
      ADD_FAILURE() << "no error for " << c.typed.first_bound << " / " << c.typed.width;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), c.message)
          << c.typed.first_bound << " / " << c.typed.width << " / " << c.typed.data_count;
    }
  }
}

}  // namespace
}  // namespace varnoka
