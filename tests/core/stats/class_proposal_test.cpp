#include "core/stats/class_proposal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/text/errors.h"
#include "core/text/number_text.h"
#include "core/stats/class_arithmetic.h"
#include "core/stats/frequency_table.h"

namespace varnoka {

void PrintTo(const ProposedClasses& proposed, std::ostream* out) {
  *out << proposed.first_bound << " by " << proposed.width;
}

namespace {

std::vector<double> SortedExample(const char* name) {
  std::vector<double> values =
      ReadDataFile(std::string(VARNOKA_EXAMPLES_DIR) + "/" + name, {}).value().data.values;
  std::sort(values.begin(), values.end());
  return values;
}

// `count` values: the given ones, then the last repeated.
std::vector<double> Padded(std::vector<double> values, std::size_t count) {
  values.resize(count, values.back());
  return values;
}

// The table built from the proposed texts as the boxes read them.
FrequencyTable TableOf(const ProposedClasses& proposed, const std::vector<double>& sorted) {
  const TableRequest request{.first_bound = TextToFloat(proposed.first_bound),
                             .width = TextToFloat(proposed.width),
                             .maximum = sorted.back(),
                             .data_count = static_cast<std::int32_t>(sorted.size())};
  return MakeFrequencyTable(request, sorted);
}

// Each proposal is the one a textbook makes, and its classes build a table that holds every value in at
// most 10 classes, from a first bound at or below the minimum.
TEST(ClassProposalTest, ClassesATextbookWouldChoose) {
  const struct {
    const char* name;
    std::vector<double> sorted;
    ProposedClasses proposed;
  } cases[] = {
      {"heights of 40", SortedExample("heights_cm.dat"), {"130", "5"}},
      {"50 m times of 40", SortedExample("50m_times.dat"), {"7", "0.5"}},
      {"test scores 34 … 88 of 35", SortedExample("test_scores.dat"), {"30", "10"}},
      {"scores 55 … 100 of 40", Padded({55, 62, 70, 78, 85, 93, 100}, 40), {"50", "10"}},
      {"temperatures below zero", Padded({-3.5, -1, 0, 4.5, 12}, 10), {"-5", "5"}},
      {"steps of 0.001", {0.012, 0.025, 0.031, 0.046, 0.05, 0.063, 0.071, 0.087}, {"0", "0.02"}},
      {"one value", {7}, {"7", "1"}},
      {"one negative value", {-2.5}, {"-2.5", "0.1"}},
      {"all values equal", {152.3, 152.3, 152.3, 152.3, 152.3}, {"152.3", "0.1"}},
      {"integers are not split", {1, 2, 3}, {"1", "1"}},
      {"hundreds", {120, 130, 150}, {"120", "10"}},
      // The shortest decimal of the minimum, 0.29999999999999993, not its 15 digits 0.3.
      {"17 significant digits", Padded({std::nextafter(0.3, 0.0), 1}, 300), {"0.2", "0.1"}},
      {"huge and equal", {1E17, 1E17}, {"1E17", "1E17"}},
      {"huge, 16 units apart", {1E17, 1.0000000000000002E17}, {"1E17", "1000"}},
      {"tiny", {1E-7, 2.5E-7, 3E-7}, {"1E-7", "5E-8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProposedClasses proposed = ProposeClasses(c.sorted);
    EXPECT_EQ(proposed, c.proposed);
    EXPECT_LE(TextToFloat(proposed.first_bound), c.sorted.front());
    const FrequencyTable table = TableOf(proposed, c.sorted);
    EXPECT_LE(table.ClassCount(), 10);
    EXPECT_EQ(table.range_warning, std::nullopt);
  }
}

// At either end of the doubles a proposal still builds: next to the smallest, the data's last decimal
// place has no double and a wider width is taken; next to the largest, the classes of that place run past
// it and a finer width is taken.
TEST(ClassProposalTest, ProposalsBuildAtTheEndsOfTheDoubles) {
  const struct {
    const char* name;
    std::vector<double> sorted;
  } cases[] = {
      {"smallest normal double", {2.2250738585072E-308}},
      {"subnormal doubles", {5E-324, 1E-323}},
      {"next to the largest double", {1.7E308}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProposedClasses proposed = ProposeClasses(c.sorted);
    EXPECT_LE(TextToFloat(proposed.first_bound), c.sorted.front());
    const FrequencyTable table = TableOf(proposed, c.sorted);
    EXPECT_LE(table.ClassCount(), 10);
    EXPECT_EQ(table.range_warning, std::nullopt);
  }
}

}  // namespace
}  // namespace varnoka
