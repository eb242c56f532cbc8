/*
 * Checks how a graph record is built from typed inputs and a set of data values, and how a second
 * set is attached to it for comparison. Two helpers supply inputs that are accepted and wrap plain
 * numbers as loaded data, so each test changes just the part it is about.
 */
#include "core/graph/graph_params.h"

#include <gtest/gtest.h>

#include "core/text/errors.h"

namespace varnoka {
namespace {

GraphInputs ValidInputs() { return {{"1", "2", "10"}, 5, "人", "cm", true}; }

DataValues LessonOf(std::vector<double> values) {
  auto data = std::make_shared<LoadedData>();
  data->values = std::move(values);
  return DataValues(std::move(data));
}

TEST(GraphParamsTest, RecordFromTheInputsAndTheLesson) {
  const GraphRecord record = MakeGraphRecord(ValidInputs(), LessonOf({10, 1, 4, 5, 7.5}));
  EXPECT_EQ(record.class_min, 1);
  EXPECT_EQ(record.class_width, 2);
  EXPECT_EQ(record.data_count, 10);
  // The count comes from the inputs: the lesson holds only five values.
  EXPECT_EQ(record.data_min, 1);
  EXPECT_EQ(record.data_max, 10);
  // Classes of width 2 from 1 need five steps, up to 11, to take in the maximum of 10.
  EXPECT_EQ(record.class_count, 5);
  EXPECT_EQ(record.tick_step, 5);
  EXPECT_EQ(record.y_unit, "人");
  EXPECT_EQ(record.x_unit, "cm");
  EXPECT_EQ(record.mean, 5.5);
  EXPECT_EQ(record.median, 5);
  EXPECT_TRUE(record.show_markers);
}

TEST(GraphParamsTest, TickStepBelowOneIsRefused) {
  for (const std::int32_t tick_step : {0, -2, INT32_MIN}) {
    GraphInputs inputs = ValidInputs();
    inputs.tick_step = tick_step;
    try {
      MakeGraphRecord(inputs, LessonOf({1, 10}));
      // Reached only when nothing was thrown; the failure is non-fatal, so the remaining steps are
      // still tried.
      ADD_FAILURE() << "no error for " << tick_step;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), kTickStepMessage);
    }
  }
}

// The compared set keeps the first set's classes and choices and brings its own count (all its values),
// extremes, representative values and quartiles; its sorted values only when the dot plot needs them.
TEST(GraphParamsTest, ComparisonOverTheFirstSetsClasses) {
  for (const GraphKind kind : {kFrequencyPolygon, kDotPlot}) {
    GraphInputs inputs = ValidInputs();
    inputs.kind = kind;
    GraphRecord record = MakeGraphRecord(inputs, LessonOf({10, 1, 4, 5, 7.5}));
    // Entries 1 to 5 match the classes from 1 to 11: 2, 3, 8 and 9 fall in the first, second,
    // fourth and fifth. 30 lies beyond them, so the counts add up to 4 while data_count is 5.
    AddComparison(record, LessonOf({2, 3, 8, 9, 30}), {0, 1, 1, 0, 1, 1}, "a.dat", "b.dat");
    ASSERT_NE(record.compared, nullptr);
    const ComparedGraph& compared = *record.compared;
    EXPECT_EQ(compared.first_name, "a.dat");
    EXPECT_EQ(compared.name, "b.dat");
    EXPECT_EQ(compared.counts, (ClassFrequencies{0, 1, 1, 0, 1, 1}));
    const GraphRecord& second = compared.record;
    EXPECT_EQ(second.class_min, 1);
    EXPECT_EQ(second.class_count, 5);
    EXPECT_EQ(second.x_unit, "cm");
    EXPECT_TRUE(second.show_markers);
    EXPECT_EQ(second.data_count, 5);
    EXPECT_EQ(second.data_min, 2);
    EXPECT_EQ(second.data_max, 30);
    EXPECT_EQ(second.mean, 10.4);
    EXPECT_EQ(second.median, 8);
    // The median 8 belongs to neither half: 2 and 3 give 2.5, 9 and 30 give 19.5.
    EXPECT_EQ(second.first_quartile, 2.5);
    EXPECT_EQ(second.third_quartile, 19.5);
    EXPECT_EQ(second.compared, nullptr);
    EXPECT_EQ(second.sorted_values != nullptr, kind == kDotPlot);
    if (second.sorted_values) {
      EXPECT_EQ(*second.sorted_values, (std::vector<double>{2, 3, 8, 9, 30}));
    }
  }
}

}  // namespace
}  // namespace varnoka
