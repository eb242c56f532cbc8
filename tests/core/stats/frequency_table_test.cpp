/*
 * Checks the frequency table of a sorted data set: its class rows, total row, optional columns,
 * grouped mean and modes, range warnings and refusals. Small cases go through Build, which derives
 * the maximum and the data count from the values; tests that need units, other columns, a smaller
 * maximum or a second set fill a TableRequest themselves and call MakeFrequencyTable. Both paths
 * need ascending values, so unsorted data is sorted before the request is made. Expected cells are
 * written out as text, while the counting test compares CountClasses with a direct recount over
 * the same boundaries.
 */
#include "core/stats/frequency_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "core/data/data_file.h"
#include "core/text/errors.h"
#include "core/stats/class_arithmetic.h"

namespace varnoka {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Already ascending, so tests may hand it straight to MakeFrequencyTable without going through
// Build.
std::vector<double> OneToTen() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

// Written as literals rather than summed in steps of 0.1, so each value is the double nearest its
// decimal and can fall exactly on a class boundary such as 0.3.
std::vector<double> TenthsUpToOne() { return {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}; }

// The table as the window builds it right after a load: N every value, the maximum the data's.
FrequencyTable Build(std::vector<double> values, double a, double w, bool relative = false) {
  // Must come before the request, which takes values.back() as the maximum. The vector is the
  // function's own copy, so callers may pass values in any order, but not an empty vector.
  std::sort(values.begin(), values.end());
  // The cast is required: a size_t does not convert implicitly to a 32-bit count inside a braced
  // initializer.
  const TableRequest request{.first_bound = a,
                             .width = w,
                             .maximum = values.back(),
                             .data_count = static_cast<std::int32_t>(values.size()),
                             .columns = {.relative = relative}};
  return MakeFrequencyTable(request, values);
}

// "label frequency" of each class row.
std::vector<std::string> ClassRows(const FrequencyTable& table) {
  // Reads columns 0 and 1, so it fits only tables without the class mark column, which would push
  // the frequency one cell to the right.
  std::vector<std::string> rows;
  // Row 0 is the header and classes fill rows 1 to ClassCount(); stopping there leaves out the row
  // of outside values and the total.
  for (std::size_t r = 1; r <= static_cast<std::size_t>(table.ClassCount()); ++r)
    rows.push_back(table.rows[r][0] + " " + table.rows[r][1]);
  return rows;
}

// Builds the complete expected warning, so a test fails on a wrong count as well as on a wrong
// first line.
std::string LeftOut(const char* first_line, int count) {
  return std::string(first_line) + "\n表に入らないデータが " + std::to_string(count) + " 個あります";
}

TEST(FrequencyTableTest, ClassesAndFrequenciesAsAPupilCountsThem) {
  const char* const kBelow = "最初の階級より小さいデータがあります";
  // A maximum that lies on a boundary opens one more class, because a class excludes its upper
  // end. With a = 0, w = 5 and maximum 10, the value 10 needs the class 10～15, giving three
  // classes. With a = 3 and w = 2, the values 1 and 2 get no class and only appear in the warning.
  const struct {
    const char* name;
    std::vector<double> values;
    double a;
    double w;
    std::vector<std::string> classes;
    std::optional<std::string> warning;
  } cases[] = {
      {"whole numbers", OneToTen(), 1, 2, {"1～3 2", "3～5 2", "5～7 2", "7～9 2", "9～11 2"}, std::nullopt},
      {"on boundaries", OneToTen(), 0, 5, {"0～5 4", "5～10 5", "10～15 1"}, std::nullopt},
      {"below the first class",
       OneToTen(),
       3,
       2,
       {"3～5 2", "5～7 2", "7～9 2", "9～11 2"},
       LeftOut(kBelow, 2)},
      {"heights below 140",
       {133.1, 138, 140, 144.9, 145},
       140,
       5,
       {"140～145 2", "145～150 1"},
       LeftOut(kBelow, 2)},
      {"negative bound near zero",
       {-0.3, 0},
       -0.3,
       0.1,
       {"-0.3～-0.2 1", "-0.2～-0.1 0", "-0.1～0 0", "0～0.1 1"},
       std::nullopt},
      {"width 0.1",
       TenthsUpToOne(),
       0,
       0.1,
       {"0～0.1 0", "0.1～0.2 1", "0.2～0.3 1", "0.3～0.4 1", "0.4～0.5 1", "0.5～0.6 1", "0.6～0.7 1",
        "0.7～0.8 1", "0.8～0.9 1", "0.9～1 1", "1～1.1 1"},
       std::nullopt},
      {"width 0.2",
       TenthsUpToOne(),
       0,
       0.2,
       {"0～0.2 1", "0.2～0.4 2", "0.4～0.6 2", "0.6～0.8 2", "0.8～1 2", "1～1.2 1"},
       std::nullopt},
      {"width 0.25",
       {0, 0.25, 0.5, 0.75, 1},
       0,
       0.25,
       {"0～0.25 1", "0.25～0.5 1", "0.5～0.75 1", "0.75～1 1", "1～1.25 1"},
       std::nullopt},
      {"width 0.3",
       TenthsUpToOne(),
       0.1,
       0.3,
       {"0.1～0.4 3", "0.4～0.7 3", "0.7～1 3", "1～1.3 1"},
       std::nullopt},
      {"width 0.3 from 35.7",
       {35.4, 36.6, 36.9, 37.2, 37.5},
       35.7,
       0.3,
       {"35.7～36 0", "36～36.3 0", "36.3～36.6 0", "36.6～36.9 1", "36.9～37.2 1", "37.2～37.5 1",
        "37.5～37.8 1"},
       LeftOut(kBelow, 1)},
      {"width 2.5",
       {0.3, 2.8, 4.1, 5.3, 7.8, 10.3},
       0.3,
       2.5,
       {"0.3～2.8 1", "2.8～5.3 2", "5.3～7.8 1", "7.8～10.3 1", "10.3～12.8 1"},
       std::nullopt},
      {"temperatures below zero",
       {-3.5, -1, -0.5, 0, 2},
       -4,
       2,
       {"-4～-2 1", "-2～0 2", "0～2 1", "2～4 1"},
       std::nullopt},
  };
  for (const auto& c : cases) {
    // Adds the case's name to any failure below, since the assertions themselves do not say which
    // row of the table they belong to.
    SCOPED_TRACE(c.name);
    const FrequencyTable table = Build(c.values, c.a, c.w);
    EXPECT_EQ(ClassRows(table), c.classes);
    EXPECT_EQ(table.ClassCount(), static_cast<std::int32_t>(c.classes.size()));
    EXPECT_EQ(table.range_warning, c.warning);
  }
}

// Values at or above the end of the last class: only a count smaller than the file's can leave
// them out (the window's maximum is that of the whole file).
TEST(FrequencyTableTest, WarnsOfValuesOnBothSides) {
  // The maximum is set by hand to 6, below the largest value 9, which Build cannot do. Two classes
  // reach it, 3～5 and 5～7, so 1 lies below them and 7 and 9 lie above; 7 counts as outside because
  // it equals the end of the last class.
  const TableRequest request{.first_bound = 3, .width = 2, .maximum = 6, .data_count = 5};
  const FrequencyTable table = MakeFrequencyTable(request, std::vector<double>{1, 4, 5, 7, 9});
  EXPECT_EQ(ClassRows(table), (std::vector<std::string>{"3～5 1", "5～7 1"}));
  EXPECT_EQ(table.range_warning,
            LeftOut("最初の階級より小さいデータや最後の階級より大きいデータがあります", 3));
  // Classes 0～5 and 5～10 cover the maximum 6, so only 12 is left out and the warning mentions the
  // upper side alone.
  const FrequencyTable above = MakeFrequencyTable(
      {.first_bound = 0, .width = 5, .maximum = 6, .data_count = 3}, std::vector<double>{1, 6, 12});
  EXPECT_EQ(above.range_warning, LeftOut("最後の階級より大きいデータがあります", 1));
}

TEST(FrequencyTableTest, WholeTableWithUnitsAndRelativeFrequencies) {
  TableRequest request{
      .first_bound = 0, .width = 5, .maximum = 10, .data_count = 8, .x_unit = "cm", .y_unit = "人"};
  request.columns.relative = true;
  const FrequencyTable table = MakeFrequencyTable(request, std::vector<double>{0, 1, 2, 5, 6, 7, 8, 10});
  EXPECT_EQ(table.rows, (Rows{{"以上　未満(cm)", "度数(人)", "相対度数(%)"},
                              {"0～5", "3", "37.5"},
                              {"5～10", "4", "50.0"},
                              {"10～15", "1", "12.5"},
                              {"合計", "8", "100.0"}}));
  // Index 0 is an unused zero, so that frequencies[r] belongs to class r, just as rows[r] does.
  EXPECT_EQ(table.frequencies, (ClassFrequencies{0, 3, 4, 1}));
  // Switching the column off must also shorten the total row, here to two cells.
  request.columns.relative = false;
  request.x_unit = request.y_unit = "";
  EXPECT_EQ(MakeFrequencyTable(request, std::vector<double>{0, 1, 2, 5, 6, 7, 8, 10}).rows.back(),
            (std::vector<std::string>{"合計", "8"}));
  // Only the header is checked, so it does not matter that data_count is still 8 for a single
  // value.
  EXPECT_EQ(MakeFrequencyTable(request, std::vector<double>{0}).rows.front(),
            (std::vector<std::string>{"以上　未満", "度数"}));
}

// Values outside the classes get their row before the total, so that a pupil adding up any column
// reaches its 合計; the row has no class mark and no cumulative cells.
TEST(FrequencyTableTest, ValuesOutsideTheClassesHaveARowSoThatColumnsAddUp) {
  // Two classes, 3～8 and 8～13, hold 5 and 3 values; 1 and 2 lie below. The cumulative column
  // therefore ends at 8 and 80.0, while 5 + 3 + 2 gives the total of 10.
  const TableRequest request{
      .first_bound = 3,
      .width = 5,
      .maximum = 10,
      .data_count = 10,
      .columns = {.class_mark = true, .relative = true, .cumulative = true, .cumulative_relative = true}};
  EXPECT_EQ(MakeFrequencyTable(request, OneToTen()).rows,
            (Rows{{"以上　未満", "階級値", "度数", "相対度数(%)", "累積度数", "累積相対度数(%)"},
                  {"3～8", "5.5", "5", "50.0", "5", "50.0"},
                  {"8～13", "10.5", "3", "30.0", "8", "80.0"},
                  {"表に入らないデータ", "", "2", "20.0", "", ""},
                  {"合計", "", "10", "100.0", "", ""}}));
}

// The heights of the examples, a = 130, w = 5, with every column: relative frequencies and
// cumulative relative frequencies rounded once each, in both decimal forms and in percent.
TEST(FrequencyTableTest, WorkedLessonWithEveryColumn) {
  // The path is joined by literal concatenation, so the macro has to expand to a string literal.
  std::vector<double> heights = ReadDataFile(VARNOKA_EXAMPLES_DIR "/heights_cm.dat", {}).value().data.values;
  std::sort(heights.begin(), heights.end());
  // heights.back() is the maximum only because of the sort just before it.
  TableRequest request{
      .first_bound = 130, .width = 5, .maximum = heights.back(), .data_count = 40, .x_unit = "cm"};
  request.columns = {.class_mark = true, .relative = true, .cumulative = true, .cumulative_relative = true};
  // The cells that do not depend on the relative form, kept apart so that each case lists only its
  // last three columns. The frequencies add up to 40, the data count.
  const Rows marks_and_counts = {{"130～135", "132.5", "1"}, {"135～140", "137.5", "3"},
                                 {"140～145", "142.5", "7"}, {"145～150", "147.5", "7"},
                                 {"150～155", "152.5", "9"}, {"155～160", "157.5", "8"},
                                 {"160～165", "162.5", "5"}, {"合計", "", "40"}};
  // Each cell is rounded from its own counts, never from rounded cells. With two decimals, 1/40 =
  // 0.025 gives 0.03 and 3/40 = 0.075 gives 0.08, yet the second cumulative cell is 4/40 = 0.10,
  // not 0.11. Likewise the rounded column adds up to 1.03 while its total reads 1.00.
  const struct {
    RelativeForm form;
    std::vector<std::string> header;  // the last three columns' headers
    Rows last_three;                  // relative, cumulative, cumulative relative
  } cases[] = {
      {RelativeForm::kDecimal2,
       {"相対度数", "累積度数", "累積相対度数"},
       {{"0.03", "1", "0.03"},
        {"0.08", "4", "0.10"},
        {"0.18", "11", "0.28"},
        {"0.18", "18", "0.45"},
        {"0.23", "27", "0.68"},
        {"0.20", "35", "0.88"},
        {"0.13", "40", "1.00"},
        {"1.00", "", ""}}},
      {RelativeForm::kDecimal3,
       {"相対度数", "累積度数", "累積相対度数"},
       {{"0.025", "1", "0.025"},
        {"0.075", "4", "0.100"},
        {"0.175", "11", "0.275"},
        {"0.175", "18", "0.450"},
        {"0.225", "27", "0.675"},
        {"0.200", "35", "0.875"},
        {"0.125", "40", "1.000"},
        {"1.000", "", ""}}},
      {RelativeForm::kPercent,
       {"相対度数(%)", "累積度数", "累積相対度数(%)"},
       {{"2.5", "1", "2.5"},
        {"7.5", "4", "10.0"},
        {"17.5", "11", "27.5"},
        {"17.5", "18", "45.0"},
        {"22.5", "27", "67.5"},
        {"20.0", "35", "87.5"},
        {"12.5", "40", "100.0"},
        {"100.0", "", ""}}},
  };
  for (const auto& c : cases) {
    request.columns.relative_form = c.form;
    const FrequencyTable table = MakeFrequencyTable(request, heights);
    Rows expected{{"以上　未満(cm)", "階級値(cm)", "度数"}};
    expected.front().insert(expected.front().end(), c.header.begin(), c.header.end());
    // Both lists are walked with one index, so every case needs as many rows in last_three as
    // marks_and_counts has, the total row included.
    for (std::size_t row = 0; row < marks_and_counts.size(); ++row) {
      expected.push_back(marks_and_counts[row]);
      expected.back().insert(expected.back().end(), c.last_three[row].begin(), c.last_three[row].end());
    }
    EXPECT_EQ(table.rows, expected) << c.header.front();
  }
  // Assigning the whole struct resets the other columns and the relative form left by the loop.
  // The cumulative cell then follows the frequency directly: 1 + 3 = 4 in the second class.
  request.columns = {.cumulative = true};
  EXPECT_EQ(MakeFrequencyTable(request, heights).rows[2], (std::vector<std::string>{"135～140", "3", "4"}));
}

// Σ 階級値 × 度数 ÷ the values in the classes, and every class mark of the largest frequency.
TEST(FrequencyTableTest, MeanAndModesReadFromTheTable) {
  std::vector<double> heights = ReadDataFile(VARNOKA_EXAMPLES_DIR "/heights_cm.dat", {}).value().data.values;
  std::sort(heights.begin(), heights.end());
  // The class marks times their frequencies add up to 6020, and 6020 / 40 = 150.5. The largest
  // frequency, 9, belongs to 150～155, whose mark is 152.5.
  EXPECT_EQ(MakeFrequencyTable({.first_bound = 130, .width = 5, .maximum = heights.back(), .data_count = 40},
                               heights)
                .grouped_values,
            (std::vector<LabelledValue>{{"平均値(度数分布表)", "150.5"}, {"最頻値(度数分布表)", "152.5"}}));
  // All five classes hold 2 values, so each is a mode; the labels get a number only when there are
  // several. The mean is 2 × (2 + 4 + 6 + 8 + 10) / 10 = 6.
  EXPECT_EQ(Build(OneToTen(), 1, 2).grouped_values,
            (std::vector<LabelledValue>{{"平均値(度数分布表)", "6"},
                                        {"最頻値(度数分布表)1", "2"},
                                        {"最頻値(度数分布表)2", "4"},
                                        {"最頻値(度数分布表)3", "6"},
                                        {"最頻値(度数分布表)4", "8"},
                                        {"最頻値(度数分布表)5", "10"}}));
  // Only the 7 values from 4 on are in the table's classes, and N = 10 does not divide.
  EXPECT_EQ(
      Build(OneToTen(), 4, 4).grouped_values,
      (std::vector<LabelledValue>{{"平均値(度数分布表)", "7.71428571428571"}, {"最頻値(度数分布表)", "6"}}));
}

// Σ 階級値 × 度数 ÷ N exactly, rounded half up at the 16th significant digit, and never INF.
TEST(FrequencyTableTest, GroupedMeanIsRoundedOnceFromTheExactQuotient) {
  // In the first case the marks 0.025 and 0.125 occur 4 and 5 times, so the sum is 0.725 and 0.725
  // / 9 = 0.08055…, rounded up in its last digit. In the second, all values share one class whose
  // mark is half the width, 1.284006652490165E307; its 16th digit is a 5 and rounds up.
  const struct {
    std::vector<double> values;
    double a, w;
    const char* mean;
  } cases[] = {
      {{0.01, 0.01, 0.01, 0.01, 0.11, 0.11, 0.11, 0.11, 0.11}, 0, 0.05, "0.0805555555555556"},
      {{1, 2, 3}, 0, 2.56801330498033E307, "1.28400665249017E307"},
  };
  // Relies on the mean being the first grouped value, ahead of the modes.
  for (const auto& c : cases)
    EXPECT_EQ(Build(c.values, c.a, c.w).grouped_values.front().text, c.mean) << c.mean;
}

TEST(FrequencyTableTest, RelativeFrequenciesRoundHalfUp) {
  // The ties are the point here: 1/80 is 1.25 % and must give 1.3, where rounding half to even
  // would give 1.2. 1/2000 is exactly 0.05 % and becomes 0.1, whereas 1/2001 falls just short and
  // becomes 0.0. The last case shows that a negative n keeps its sign in the text.
  const struct {
    std::int32_t count;
    std::int32_t n;
    const char* text;
  } cases[] = {{1, 80, "1.3"},
               {1, 16, "6.3"},
               {5, 16, "31.3"},
               {77, 80, "96.3"},
               {3, 80, "3.8"},
               {1, 3, "33.3"},
               {2, 3, "66.7"},
               {3, 8, "37.5"},
               {0, 7, "0.0"},
               {5, 5, "100.0"},
               {1, 2000, "0.1"},
               {1, 2001, "0.0"},
               {999999, 1000000, "100.0"},
               {2, -4, "-50.0"}};
  // The form is left out, which means percent with one decimal.
  for (const auto& c : cases)
    EXPECT_EQ(RelativeFrequencyText(c.count, c.n), c.text) << c.count << " of " << c.n;
  // The same tie rule in the decimal forms: 7/40 = 0.175 gives 0.18, and 1/8 = 0.125 gives 0.13.
  EXPECT_EQ(RelativeFrequencyText(7, 40, RelativeForm::kDecimal2), "0.18");
  EXPECT_EQ(RelativeFrequencyText(1, 3, RelativeForm::kDecimal2), "0.33");
  EXPECT_EQ(RelativeFrequencyText(1, 3, RelativeForm::kDecimal3), "0.333");
  EXPECT_EQ(RelativeFrequencyText(1, 8, RelativeForm::kDecimal2), "0.13");
  EXPECT_EQ(RelativeFrequencyText(3, 3, RelativeForm::kDecimal3), "1.000");
}

TEST(FrequencyTableTest, Refusals) {
  // Too many classes raise a TableWarning, a different type from the InputError expected for
  // unusable input.
  EXPECT_THROW(Build(OneToTen(), 0, 0.001), TableWarning);
  EXPECT_THROW(Build(OneToTen(), 0, 0.01), TableWarning);  // 1001 classes
  // Pins the limit from the allowed side: from 0.01 to 10 in steps of 0.01 there are 999 full
  // widths, so 1000 classes, one fewer than in the line above.
  EXPECT_EQ(Build(OneToTen(), 0.01, 0.01).ClassCount(), 1000);
  // The bound 10.5 exceeds the largest value 10 by less than one width and 20 exceeds it by two;
  // both must give the same message. The numbers are written as 1.0 rather than 1 because all
  // tuples in the list need one type.
  for (const auto& [a, w, message] :
       {std::tuple{1.0, 0.0, kWidthMessage}, std::tuple{1.0, -2.0, kWidthMessage},
        std::tuple{10.5, 5.0, kFirstBoundAboveDataMessage},
        std::tuple{20.0, 5.0, kFirstBoundAboveDataMessage}}) {
    try {
      Build(OneToTen(), a, w);
      // Reached only if nothing was thrown. It records the failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "no error for " << a << ", " << w;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  // The data and the first bound are valid doubles, but the end of the first class would be
  // 2.7E308, beyond the largest double.
  EXPECT_THROW(Build({1.7E308}, 1.7E308, 1E308), InputError);
  // Boundaries a pupil could not tell apart, nor write with 15 digits.
  for (const auto& [values, a, w, message] :
       {std::tuple{std::vector<double>{1E17, 1E17}, 1E17, 1.0, kBoundariesTooFineMessage},
        std::tuple{std::vector<double>{1, 2, 3}, 0.5, 2.56801330498033E307, kBoundaryDigitsMessage},
        std::tuple{std::vector<double>{1000000000000.02}, 1000000000000.01, 0.001, kBoundaryDigitsMessage}}) {
    // Near 1E17 neighbouring doubles are 16 apart, so adding a width of 1 yields the same number
    // again. In the last case the first bound has 15 digits, but the next boundary,
    // 1000000000000.011, needs 16.
    try {
      Build(values, a, w);
      ADD_FAILURE() << "no error for " << a << ", " << w;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  // Calls MakeFrequencyTable directly, since Build would take back() of an empty vector. The
  // relative column is on, so a count of 0 would otherwise become a divisor.
  const TableRequest no_count{
      .first_bound = 0, .width = 5, .maximum = 10, .data_count = 0, .columns = {.relative = true}};
  try {
    MakeFrequencyTable(no_count, std::vector<double>{});
    ADD_FAILURE() << "no error for a data count of 0";
  } catch (const InputError& error) {
    EXPECT_STREQ(error.what(), kDataCountMessage);
  }
}

// Class r holds exactly the values from boundary r − 1 to boundary r; the rest are counted apart.
TEST(FrequencyTableTest, CountingMatchesTheDefinitionOfAClass) {
  // The seed is fixed, but the standard leaves the distribution's algorithm to the library, so no
  // particular numbers may be expected; the test compares against recounts that hold for any draw.
  std::mt19937 random(11);
  // Gives values from -5.0 to 45.0, wider than the classes from 0 to 42 on both sides, so that
  // values below and above can occur too.
  std::uniform_int_distribution<int> tenths(-50, 450);
  std::vector<double> values(5000);
  // Dividing an integer by 10.0 gives the double nearest the decimal. Multiplying by 0.1 would
  // not: 3 * 0.1 is slightly more than 0.3, which matters for values lying on a boundary.
  for (double& value : values) value = tenths(random) / 10.0;
  std::sort(values.begin(), values.end());
  // Sixty classes need 61 boundaries: the first is 0 and the last is 60 × 0.7 = 42.
  const std::vector<double> boundaries = ClassScale(0, 0.7).Boundaries(60);
  const ClassCounts counts = CountClasses(values, boundaries);
  // Starts at 1 because class r lies between boundaries r - 1 and r.
  for (std::size_t r = 1; r < boundaries.size(); ++r) {
    const auto in_class = std::count_if(
        values.begin(), values.end(), [&](double v) { return boundaries[r - 1] <= v && v < boundaries[r]; });
    EXPECT_EQ(counts.frequencies[r], in_class) << "class " << r;
  }
  // 0 is the first boundary, so a value of exactly 0 belongs to class 1 and not to this count.
  EXPECT_EQ(counts.below, std::count_if(values.begin(), values.end(), [](double v) { return v < 0; }));
  // The comparison includes equality: a value on the last boundary is already outside the last
  // class.
  EXPECT_EQ(counts.above,
            std::count_if(values.begin(), values.end(), [&](double v) { return v >= boundaries.back(); }));
}

// Two classes' sets of different sizes over the same classes: every column of the first set is followed
// by the compared set's, each headed with its set's name; each set's values are read from its own column.
TEST(FrequencyTableTest, ComparedSetGetsItsColumnsNextToTheFirstSets) {
  // The maximum and data count describe the first set only. The classes up to 15 follow from its
  // maximum 10, and they happen to hold the compared set's 12 as well.
  TableRequest request{.first_bound = 0, .width = 5, .maximum = 10, .data_count = 10, .y_unit = "人"};
  request.columns = {.relative = true,
                     .cumulative = true,
                     .cumulative_relative = true,
                     .relative_form = RelativeForm::kDecimal2};
  // Its relative frequencies are divided by its own size, 4, not by the request's 10: two values
  // in 0～5 give 0.50, while the first set's four give 0.40.
  const std::vector<double> compared{2, 2, 7, 12};
  const FrequencyTable table = MakeFrequencyTable(request, OneToTen(), ComparedSet{"1組", "2組", compared});
  EXPECT_EQ(table.rows,
            (Rows{{"以上　未満", "度数(人)(1組)", "度数(人)(2組)", "相対度数(1組)", "相対度数(2組)",
                   "累積度数(人)(1組)", "累積度数(人)(2組)", "累積相対度数(1組)", "累積相対度数(2組)"},
                  {"0～5", "4", "2", "0.40", "0.50", "4", "2", "0.40", "0.50"},
                  {"5～10", "5", "1", "0.50", "0.25", "9", "3", "0.90", "0.75"},
                  {"10～15", "1", "1", "0.10", "0.25", "10", "4", "1.00", "1.00"},
                  {"合計", "10", "4", "1.00", "1.00", "", "", "", ""}}));
  EXPECT_EQ(table.frequencies, (ClassFrequencies{0, 4, 5, 1}));
  EXPECT_EQ(table.compared_frequencies, (ClassFrequencies{0, 2, 1, 1}));
  EXPECT_EQ(table.range_warning, std::nullopt);
  // Each set gets its own grouped values from the shared marks 2.5, 7.5 and 12.5: 60 / 10 = 6 for
  // the first set and 25 / 4 = 6.25 for the compared one.
  EXPECT_EQ(table.grouped_values,
            (std::vector<LabelledValue>{{"平均値(度数分布表)", "6"}, {"最頻値(度数分布表)", "7.5"}}));
  EXPECT_EQ(table.compared_grouped_values,
            (std::vector<LabelledValue>{{"平均値(度数分布表)", "6.25"}, {"最頻値(度数分布表)", "2.5"}}));
  // Without a compared set the second list stays empty rather than repeating the first set's
  // values.
  EXPECT_TRUE(MakeFrequencyTable(request, OneToTen()).compared_grouped_values.empty());
}

// Values of the compared set outside the classes are left out, and its warning names the set.
TEST(FrequencyTableTest, ComparedValuesOutsideTheClassesAreNamedInTheWarning) {
  // The same text serves both cases: whether the classes start at 1 or at 3, the value 3 is inside
  // and -1, 20 and 25 are outside.
  const std::string compared_warning =
      "2組: " + LeftOut("最初の階級より小さいデータや最後の階級より大きいデータがあります", 3);
  const struct {
    const char* name;
    double first_bound;
    std::optional<std::string> warning;
    // Expected even when it is "0": the row of outside values appears as soon as either set needs
    // it.
    const char* first_set_outside;
  } cases[] = {
      {"only the compared set", 1, compared_warning, "0"},
      {"both sets", 3, LeftOut("最初の階級より小さいデータがあります", 2) + "\n" + compared_warning, "2"},
  };
  const std::vector<double> compared{-1, 3, 20, 25};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TableRequest request{.first_bound = c.first_bound, .width = 5, .maximum = 10, .data_count = 10};
    const FrequencyTable table = MakeFrequencyTable(request, OneToTen(), ComparedSet{"1組", "2組", compared});
    // The compared set's total includes its three outside values, so 1 + 3 = 4 adds up in its
    // column.
    EXPECT_EQ(table.rows.back()[2], "4");
    EXPECT_EQ(table.rows[1][2], "1");
    // The row of outside values comes directly before the total, hence the second row from the
    // end.
    const std::vector<std::string>& outside = table.rows[table.rows.size() - 2];
    EXPECT_EQ(outside, (std::vector<std::string>{"表に入らないデータ", c.first_set_outside, "3"}));
    // When both sets leave values out, the first set's warning comes first, without a name, and
    // the named one follows on a new line.
    EXPECT_EQ(table.range_warning, c.warning);
  }
}

// An empty unit must drop the parentheses too, not leave an empty pair behind.
TEST(FrequencyTableTest, Headers) {
  EXPECT_EQ(ClassHeader(""), "以上　未満");
  EXPECT_EQ(ClassHeader("cm"), "以上　未満(cm)");
  EXPECT_EQ(FrequencyHeader(""), "度数");
  EXPECT_EQ(FrequencyHeader("人"), "度数(人)");
}

}  // namespace
}  // namespace varnoka
