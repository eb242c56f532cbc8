#include "graph/graph_params.h"

#include "platform/errors.h"
#include "platform/number_text.h"
#include "stats/class_arithmetic.h"
#include "stats/frequency_table.h"

namespace varnoka {

GraphRecord MakeGraphRecord(const GraphInputs& inputs, const Lesson& lesson) {
  GraphRecord para;
  para.class_min = TextToFloat(inputs.class_min);
  para.class_width = TextToFloat(inputs.class_width);
  para.data_count = TextToInt(inputs.data_count);
  para.data_min = lesson.Sorted().front();
  para.data_max = lesson.Sorted().back();
  para.class_count = ClassScale(para.class_min, para.class_width).Count(para.data_max);
  para.tick_step = inputs.tick_step;
  para.y_unit = inputs.y_unit;
  para.x_unit = inputs.x_unit;
  para.mean = lesson.MeanValue();
  para.median = MedianOfSorted(lesson.Sorted());
  para.show_markers = inputs.show_markers;
  RequireTickStep(para.tick_step);
  return para;
}

bool GraphHasClasses(std::int32_t classes) {
  if (classes < -1) throw RangeError("範囲チェックエラー");
  return classes >= 1 && classes <= kMaxClassCount;
}

}  // namespace varnoka
