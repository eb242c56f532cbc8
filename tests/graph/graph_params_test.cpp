/*
 * Checks how MakeGraphRecord merges the typed graph inputs with a lesson's values into one record,
 * and that it throws InputError for a tick step below 1.
 */
#include "graph/graph_params.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace varnoka {
namespace {

GraphInputs ValidInputs() { return {{"1", "2", "10"}, 5, "人", "cm", true}; }

Lesson LessonOf(std::vector<double> values) {
  auto data = std::make_shared<LoadedData>();
  data->values = std::move(values);
  return Lesson(std::move(data));
}

TEST(GraphParamsTest, RecordFromTheInputsAndTheLesson) {
  const GraphRecord para = MakeGraphRecord(ValidInputs(), LessonOf({10, 1, 4, 5, 7.5}));
  EXPECT_EQ(para.class_min, 1);
  EXPECT_EQ(para.class_width, 2);
  // The lesson holds only five values, so this count is the third input text and not the number of
  // values.
  EXPECT_EQ(para.data_count, 10);
  EXPECT_EQ(para.data_min, 1);
  EXPECT_EQ(para.data_max, 10);
  // From 1 to 10 in steps of 2 is 4.5 widths, which takes 5 classes.
  EXPECT_EQ(para.class_count, 5);
  EXPECT_EQ(para.tick_step, 5);
  EXPECT_EQ(para.y_unit, "人");
  EXPECT_EQ(para.x_unit, "cm");
  // 27.5 / 5; the median below is the middle of the sorted 1, 4, 5, 7.5, 10.
  EXPECT_EQ(para.mean, 5.5);
  EXPECT_EQ(para.median, 5);
  EXPECT_TRUE(para.show_markers);
}

TEST(GraphParamsTest, TickStepBelowOneIsRefused) {
  for (const std::int32_t tick_step : {0, -2, INT32_MIN}) {
    GraphInputs inputs = ValidInputs();
    inputs.tick_step = tick_step;
    try {
      MakeGraphRecord(inputs, LessonOf({1, 10}));
      ADD_FAILURE() << "no error for " << tick_step;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), kTickStepMessage);
    }
  }
}

}  // namespace
}  // namespace varnoka
