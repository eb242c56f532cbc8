#include "graph/graph_params.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace varnoka {
namespace {

GraphInputs ValidInputs() { return {"1", "2", "10", 5, "人", "cm", true}; }

Lesson LessonOf(std::vector<double> values) {
  auto data = std::make_shared<LoadedData>();
  data->values = std::move(values);
  return Lesson(std::move(data));
}

TEST(GraphParamsTest, RecordFromTheInputsAndTheLesson) {
  const GraphRecord para = MakeGraphRecord(ValidInputs(), LessonOf({10, 1, 4, 5, 7.5}));
  EXPECT_EQ(para.class_min, 1);
  EXPECT_EQ(para.class_width, 2);
  EXPECT_EQ(para.data_count, 10);
  EXPECT_EQ(para.data_min, 1);
  EXPECT_EQ(para.data_max, 10);
  EXPECT_EQ(para.class_count, 5);
  EXPECT_EQ(para.tick_step, 5);
  EXPECT_EQ(para.y_unit, "人");
  EXPECT_EQ(para.x_unit, "cm");
  EXPECT_EQ(para.mean, 5.5);
  EXPECT_EQ(para.median, 5);
  EXPECT_TRUE(para.show_markers);
}

// With every text from the k-th on spoiled, the error names the k-th: the texts are read in order.
TEST(GraphParamsTest, FirstTextThatIsNotANumberStopsTheRecord) {
  std::string GraphInputs::*const in_order[] = {&GraphInputs::class_min, &GraphInputs::class_width,
                                                &GraphInputs::data_count};
  for (std::size_t k = 0; k < std::size(in_order); ++k) {
    GraphInputs inputs = ValidInputs();
    for (std::size_t later = k; later < std::size(in_order); ++later)
      inputs.*in_order[later] = "bad" + std::to_string(later);
    const std::string kind = in_order[k] == &GraphInputs::data_count ? "整数" : "浮動小数点数";
    try {
      MakeGraphRecord(inputs, LessonOf({1, 10}));
      ADD_FAILURE() << "no error for text " << k;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.what(), "'bad" + std::to_string(k) + "' は" + kind + "ではありません");
    }
  }
}

TEST(GraphParamsTest, TickStepBelowOneIsRefused) {
  for (const std::int32_t tick_step : {0, -2, INT32_MIN}) {
    GraphInputs inputs = ValidInputs();
    inputs.tick_step = tick_step;
    try {
      MakeGraphRecord(inputs, LessonOf({1, 10}));
      ADD_FAILURE() << "no error for " << tick_step;
    } catch (const InputError& error) {
      EXPECT_STREQ(error.what(), "目盛りの間隔は 1 以上の整数にしてください");
    }
  }
}

TEST(GraphParamsTest, ClassCountsThatGetAGraph) {
  const struct {
    std::int32_t classes;
    bool drawn;
  } cases[] = {{-1, false}, {0, false}, {1, true}, {1000, true}, {1001, false}, {INT32_MAX, false}};
  for (const auto& c : cases) EXPECT_EQ(GraphHasClasses(c.classes), c.drawn) << c.classes;
  for (const std::int32_t classes : {-2, INT32_MIN}) {
    try {
      GraphHasClasses(classes);
      ADD_FAILURE() << "no error for " << classes;
    } catch (const RangeError& error) {
      EXPECT_STREQ(error.what(), "範囲チェックエラー");
    }
  }
}

}  // namespace
}  // namespace varnoka
