#include "graph/graph_params.h"

#include "platform/errors.h"
#include "platform/number_text.h"
#include "stats/class_arithmetic.h"
#include "stats/frequency_table.h"

namespace varnoka {

GraphRecord GraphParamsFromTexts(const GraphParamTexts& texts) {
  GraphRecord para;
  para.class_min = TextToFloat(texts.class_min);
  para.class_width = TextToFloat(texts.class_width);
  para.data_count = TextToInt(texts.data_count);
  para.data_min = TextToFloat(texts.data_min);
  para.data_max = TextToFloat(texts.data_max);
  para.class_count = ClassScale(para.class_min, para.class_width).Count(para.data_max);
  para.tick_step = texts.tick_step;
  para.y_unit = texts.y_unit;
  para.x_unit = texts.x_unit;
  para.mean = TextToFloat(texts.mean);
  para.median = TextToFloat(texts.median);
  para.show_markers = texts.show_markers;
  RequireTickStep(para.tick_step);
  return para;
}

bool GraphHasClasses(std::int32_t classes) {
  if (classes < -1) throw RangeError("範囲チェックエラー");
  return classes >= 1 && classes <= kMaxClassCount;
}

}  // namespace varnoka
