/*
 * Checks the conversions between numbers and text in both directions: writing in the general,
 * fixed, decimal and scaled forms, and reading floats and 32-bit integers. Several tests chain the
 * two directions, feeding written text back to TextToFloat with the same separator. Texts that
 * cannot be read must raise a ConversionError, whose message ConversionMessage catches so that its
 * exact wording can be compared. The digit tests at the lower level cover the decimals that the
 * written forms are laid out from.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/text/errors.h"

namespace varnoka {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kSmallestDenormal = std::numeric_limits<double>::denorm_min();

// The message of the ConversionError the call raises; a test failure when it raises none.
std::string ConversionMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const ConversionError& error) {
    return error.what();
  }
  // Records the failure without ending the test, so a loop over many texts goes on to the next
  // one. An exception of another type is not caught here and passes on to the test.
  ADD_FAILURE() << "no ConversionError";
  return {};
}

TEST(FormatGeneralTest, LaysOutFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* expected;
  };
  // The layout is chosen after rounding to 15 digits. 999999999999999.9 rounds up to 1E15 and
  // takes the exponent form, while 999999999999999.4 stays plain. At the lower end
  // 0.000099999999999999991 becomes 0.0001, but 0.0000999999999999 keeps its digits and is written
  // with E-5.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {2.5, "2.5"},
      {100, "100"},
      {-1234.5, "-1234.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345, "123456789012345"},
      {1e14, "100000000000000"},
      {999999999999999.4, "999999999999999"},
      {999999999999999.9, "1E15"},
      {1e15, "1E15"},
      {1234567890123456, "1.23456789012346E15"},
      {-2.5e20, "-2.5E20"},
      {1e100, "1E100"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {-0.00099999999999999999, "-0.001"},
      {0.000099999999999999991, "0.0001"},
      {0.0000999999999999, "9.99999999999E-5"},
      {1.5e-5, "1.5E-5"},
      {std::numeric_limits<double>::max(), "1.79769313486232E308"},
      {kSmallestDenormal, "4.94065645841247E-324"},
      {std::nan(""), "NAN"},
      {kInfinity, "INF"},
      {-kInfinity, "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.expected) << "value " << c.value;
}

TEST(FormatFixedTest, RoundsToDecimalsWithinPrecision) {
  struct Case {
    double value;
    int precision;
    int decimals;
    const char* expected;
  };
  // Precision limits the significant digits first, then decimals sets the places shown: 1234.56
  // with precision 4 becomes 1235 and is written "1235.0", and 1.23456 with precision 2 becomes
  // "1.200". A negative value that rounds to zero loses its minus sign.
  const Case cases[] = {
      {100.0 / 3, 4, 1, "33.3"},
      {37.5, 4, 1, "37.5"},
      {100, 4, 1, "100.0"},
      {0, 4, 1, "0.0"},
      {-0.04, 4, 1, "0.0"},
      {-12.34, 4, 1, "-12.3"},
      {0.06, 4, 1, "0.1"},
      {999.94, 4, 1, "999.9"},
      {1234.56, 4, 1, "1235.0"},
      {99.5, 4, 0, "100"},
      {1.23456, 2, 3, "1.200"},
      {1.25, 4, 3, "1.250"},
      // More integer digits than the precision holds: the general format.
      {10000, 4, 1, "10000"},
      {12345.678, 4, 1, "12345.678"},
      {9999.96, 4, 1, "9999.96"},
      {kInfinity, 4, 1, "INF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.expected)
        << c.value << " precision " << c.precision << " decimals " << c.decimals;
  }
}

TEST(TextToFloatTest, ReadsNumbers) {
  struct Case {
    const char* text;
    double expected;
  };
  // Blanks and tabs around the number are skipped, and digits may be absent on one side of the
  // point. 2.5e-324 is just over half the smallest denormal and so rounds up to it; 1e-400 becomes
  // zero without an error.
  const Case cases[] = {
      {"1.5", 1.5},
      {"0.1", 0.1},
      {" \t-2.5e3 \t", -2500},
      {"+4", 4},
      {".5", 0.5},
      {"5.", 5},
      {"007", 7},
      {"1E-2", 0.01},
      {"1e+2", 100},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1e-310", 1e-310},
      // Below the smallest denormal: the nearest value, as strtod gives it.
      {"2.5e-324", kSmallestDenormal},
      {"1e-400", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToFloat(c.text), c.expected) << c.text;
}

// Needs signbit because -0.0 and 0.0 compare equal, so the table above could not tell them apart.
TEST(TextToFloatTest, UnderflowKeepsTheSign) { EXPECT_TRUE(std::signbit(TextToFloat("-1e-400"))); }

TEST(TextToFloatTest, RejectsWhatIsNotADecimalNumber) {
  // Includes forms that strtod would accept, such as nan, inf and hexadecimal. Overflow is refused
  // as well: 1e400 raises an error, whereas 1e-400 is read as zero.
  const char* const texts[] = {"",    "  ",   "abc",      "1.5x", "1,5",   "1 2",   "nan",    "NaN",
                               "inf", "-inf", "infinity", "0x10", "0x1p3", "1p3",   "--1",    "+-1",
                               "- 1", ".",    "e5",       "1e",   "1e+",   "1e400", "-1e400", "1.5.2"};
  for (const char* text : texts) {
    EXPECT_EQ(ConversionMessage([&] { TextToFloat(text); }),
              std::string("'") + text + "' は浮動小数点数ではありません");
    // ParseFloat reports the same texts through its result instead of an exception.
    EXPECT_FALSE(ParseFloat(text, ".")) << text;
  }
}

TEST(TextToFloatTest, UsesTheGivenDecimalSeparator) {
  struct Case {
    const char* text;
    const char* separator;
    double expected;
  };
  const Case cases[] = {{"1,5", ",", 1.5}, {" -2,5e1 ", ",", -25}, {"7", ",", 7}, {"1.5", ".", 1.5}};
  for (const Case& c : cases) EXPECT_EQ(TextToFloat(c.text, c.separator), c.expected) << c.text;

  // The given separator replaces the point instead of being accepted beside it, so "1.5" is
  // refused once a comma is asked for.
  for (const char* text : {"1.5", "1,5,0", "1,5.0"}) {
    EXPECT_THROW(TextToFloat(text, ","), ConversionError) << text;
  }
}

// What the program writes it reads back later (the first-class bound, the representative values),
// so writing and reading must use the same separator, the locale's one included.
TEST(NumberTextTest, WrittenNumbersReadBackWithTheSameSeparator) {
  const struct {
    double value;
    const char* with_comma;
  } cases[] = {{2.5, "2,5"},       {-1234.5, "-1234,5"}, {0.00012345, "0,00012345"},
               {1.5e-5, "1,5E-5"}, {-2.5e20, "-2,5E20"}, {7, "7"}};
  // The values have at most 15 significant digits, so writing loses nothing and the number itself
  // can be compared. The last check in the loop leaves out the separator on both sides, which
  // works only if both calls use the same default.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGeneral(c.value, ","), c.with_comma);
    for (const char* separator : {",", "."})
      EXPECT_EQ(TextToFloat(FormatGeneral(c.value, separator), separator), c.value) << separator;
    EXPECT_EQ(TextToFloat(FormatGeneral(c.value)), c.value);
  }
  EXPECT_EQ(FormatFixed(100.0 / 3, 4, 1, ","), "33,3");
  EXPECT_EQ(FormatFixed(1234.56, 4, 1, ","), "1235,0");
  EXPECT_EQ(FormatFixed(12345.678, 4, 1, ","), "12345,678");
  EXPECT_EQ(FormatFixed(99.5, 4, 0, ","), "100");
}

// Every text the program writes, the extremes of the doubles included, reads back to the number it
// shows: written again it gives the same text.
TEST(NumberTextTest, ExtremeNumbersReadBackToTheirText) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  for (const double value :
       {kLargest, -kLargest, std::numeric_limits<double>::min(), kSmallestDenormal, -kSmallestDenormal,
        1E-300, 0.1 + 0.2, 123456789012345678.0, 9.99999999999999E307}) {
    // Compares texts, not numbers, because 15 digits may not identify the double: 0.1 + 0.2 is
    // written "0.3" and reads back as a different double, which is again written "0.3".
    const std::string text = FormatGeneral(value);
    EXPECT_EQ(FormatGeneral(TextToFloat(text)), text) << text;
  }
  // Rounding the largest double to 15 digits goes up, to a decimal too large for ordinary
  // conversion to a finite double. This text must still read back as the largest double, while one
  // more unit in its last digit is an overflow.
  EXPECT_EQ(TextToFloat("1.79769313486232E308"), kLargest);
  EXPECT_EQ(TextToFloat("-1.79769313486232E308"), -kLargest);
  EXPECT_THROW(TextToFloat("1.79769313486233E308"), ConversionError);
  EXPECT_THROW(TextToFloat("1E309"), ConversionError);
}

// A text taken for the general format's own must be exactly what FormatGeneral writes for its value.
TEST(NumberTextTest, GeneralFormatTextsAreRecognisedWithoutFormatting) {
  const struct {
    const char* text;
    bool general;
  } cases[] = {{"0", true},
               {"-0", false},
               {"170.5", true},
               {"170.50", false},
               {"9.0", false},
               {" 3", false},
               {"+4", false},
               {"1e3", false},
               {".5", false},
               {"5.", false},
               {"007", false},
               {"-0.25", true},
               {"0.0001", true},
               {"0.00001", false},
               {"100", true},
               {"123456789012345", true},
               {"1234567890123456", false},
               {"0.123456789012345", true},
               {"0.1234567890123456", false},
               {"", false},
               {"-", false},
               {"1,5", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsGeneralFormatText(c.text, "."), c.general) << c.text;
    // Only accepted texts are checked against the formatter. Wrongly accepting a text would let
    // one through that FormatGeneral would write differently, such as "170.50" for 170.5.
    if (c.general) {
      EXPECT_EQ(FormatGeneral(TextToFloat(c.text, "."), "."), c.text);
    }
  }
  EXPECT_TRUE(IsGeneralFormatText("1,5", ","));
  EXPECT_FALSE(IsGeneralFormatText("1.5", ","));
}

// The digits every written number starts from, for the extremes of the doubles too: the shortest decimal
// that reads back as the double, and the exact rounding to a number of significant digits, ties to even.
TEST(DecimalDigitsTest, ShortestAndRoundedDigits) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // The value is the coefficient times ten to the exponent, with the sign in the coefficient:
  // -152.3 is -1523 and -1. An integer has no negative zero, so -0.0 gives a plain 0.
  const struct {
    double value;
    std::int64_t coefficient;
    int exponent;
  } shortest[] = {{0.1, 1, -1},
                  {1E-5, 1, -5},
                  {-152.3, -1523, -1},
                  {1E15, 1, 15},
                  {0.1 + 0.2, 30000000000000004, -17},
                  {123456789012345678.0, 12345678901234568, 1},
                  {kLargest, 17976931348623157, 292},
                  {kSmallestDenormal, 5, -324},
                  {-0.0, 0, 0}};
  for (const auto& c : shortest) {
    const ShortestDecimal decimal = ToShortestDecimal(c.value);
    EXPECT_EQ(decimal.coefficient, c.coefficient) << c.value;
    EXPECT_EQ(decimal.exponent, c.exponent) << c.value;
  }
  // Here the exponent belongs to the first digit, not the last: 123456789012345678 has 17, where
  // the shortest form above has 1. Digits are padded with zeros to the requested count. 9.5 to one
  // digit ties to the even 10, so the carry leaves "1" and raises the exponent to 1.
  const struct {
    double value;
    int significant_digits;
    bool negative;
    const char* digits;
    int exponent;
  } rounded[] = {{0.1, 15, false, "100000000000000", -1},
                 {123456789012345678.0, 15, false, "123456789012346", 17},
                 {-kLargest, 15, true, "179769313486232", 308},
                 {kSmallestDenormal, 15, false, "494065645841247", -324},
                 {-0.0, 15, true, "000000000000000", 0},
                 {0.125, 2, false, "12", -1},
                 {0.375, 2, false, "38", -1},
                 {9.5, 1, false, "1", 1}};
  for (const auto& c : rounded) {
    const DecimalDigits decimal = RoundToSignificant(c.value, c.significant_digits);
    EXPECT_EQ(decimal.negative, c.negative) << c.value;
    EXPECT_EQ(decimal.digits, c.digits) << c.value;
    EXPECT_EQ(decimal.exponent, c.exponent) << c.value;
  }
  // Both values are exact in binary, so these are true ties and go to the even digit: 0.125 to
  // 0.12 and 2.5 to 2.
  EXPECT_EQ(FormatFixed(0.125, 15, 2, "."), "0.12");
  EXPECT_EQ(FormatFixed(2.5, 15, 0, "."), "2");
}

TEST(NumberTextTest, ExactDecimalsAndScaledNumbers) {
  // Takes the sign, the digits and the exponent of the first digit, so "1325" with 2 is 132.5. The
  // digits are written in full: the 22-digit case is not cut to 15.
  EXPECT_EQ(FormatDecimal(false, "0", 0), "0");
  EXPECT_EQ(FormatDecimal(true, "1", -1), "-0.1");
  EXPECT_EQ(FormatDecimal(false, "1325", 2), "132.5");
  EXPECT_EQ(FormatDecimal(false, "1000000000000000000001", 20), "1.000000000000000000001E20");
  EXPECT_EQ(FormatDecimal(false, "12", -5), "1.2E-5");
  // The second argument of FormatScaled is the number of decimals the units stand for. All of them
  // are written, so 1000 tenths give "100.0" and 7 thousandths are filled up to "0.007".
  const std::pair<std::int64_t, const char*> scaled[] = {
      {0, "0.0"}, {5, "0.5"}, {-5, "-0.5"}, {1000, "100.0"}, {13, "1.3"}};
  for (const auto& [units, text] : scaled) EXPECT_EQ(FormatScaled(units, 1), text);
  EXPECT_EQ(FormatScaled(7, 3), "0.007");
  EXPECT_EQ(FormatScaled(42, 0), "42");
}

TEST(HalfWidthNumberTextTest, FullWidthNumbersBecomeHalfWidth) {
  const std::pair<const char*, const char*> cases[] = {
      {"１５２．３", "152.3"},     {"－３", "-3"},    {"＋４．５", "+4.5"},    {"\u22125", "-5"},
      {"\u3000１２\u3000 ", "12"}, {" 7.5\t", "7.5"}, {"１．５Ｅ３", "1.5E3"}, {"身長(cm)", "身長(cm)"},
      {"１２ ３", "12 3"},         {"", ""},
  };
  for (const auto& [typed, half] : cases) EXPECT_EQ(HalfWidthNumberText(typed), half) << typed;
}

TEST(TextToIntTest, ReadsThirtyTwoBitIntegers) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  // The lowest value is written as a subtraction because 2147483648, without its sign, does not
  // fit a 32-bit int.
  const Case cases[] = {{"42", 42},
                        {" -7\t", -7},
                        {"+3", 3},
                        {"007", 7},
                        {"-0", 0},
                        {"2147483647", 2147483647},
                        {"-2147483648", -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << c.text;
}

TEST(TextToIntTest, RejectsWhatIsNotAnInteger) {
  // 2147483648 and -2147483649 lie one beyond either limit and must be refused, not wrapped round.
  const char* const texts[] = {
      "",    " ",   "1.5", "0x10", "$10",        "1e3",         "12a",
      "1 2", "+-1", "--1", "+",    "2147483648", "-2147483649", "99999999999999999999999"};
  for (const char* text : texts) {
    EXPECT_EQ(ConversionMessage([&] { TextToInt(text); }),
              std::string("'") + text + "' は整数ではありません");
  }
}

TEST(ConversionMessageTest, QuotesAtMostSixtyFourCharactersWithoutControls) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  std::string japanese;
  // Each of these characters takes three bytes in UTF-8, so the expected quote is cut at 64 * 3
  // bytes. A limit counted in bytes would cut within the 22nd character.
  for (int i = 0; i < 70; ++i) japanese += "あ";
  // The text with control characters is given its length, 6, because a string built from the
  // pointer alone would end at the zero byte. Each control character becomes one question mark,
  // and the ellipsis comes on top of the 64 characters.
  const Case cases[] = {
      {std::string(64, 'x'), std::string(64, 'x')},
      {std::string(65, 'x'), std::string(64, 'x') + "…"},
      {std::string(1'000'000, 'x'), std::string(64, 'x') + "…"},
      {japanese, japanese.substr(0, 64 * 3) + "…"},
      {std::string("a\0b\nc\x1f", 6), "a?b?c?"},
      {"\t", "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextForMessage(c.text), c.quoted);
    EXPECT_EQ(ConversionMessage([&] { TextToFloat(c.text); }),
              "'" + c.quoted + "' は浮動小数点数ではありません");
    EXPECT_EQ(ConversionMessage([&] { TextToInt(c.text); }), "'" + c.quoted + "' は整数ではありません");
  }
}

}  // namespace
}  // namespace varnoka
