#include "graph/graph_params.h"

#include "platform/errors.h"
#include "platform/number_text.h"
#include "stats/class_arithmetic.h"
#include "stats/frequency_table.h"

namespace varnoka {

histpara GraphParamsFromTexts(const GraphParamTexts& texts) {
  histpara para;
  para.ClassMin = TextToFloat(texts.class_min);
  para.ClassWidth = TextToFloat(texts.class_width);
  para.DataCount = TextToInt(texts.data_count);
  para.DataMin = TextToFloat(texts.data_min);
  para.DataMax = TextToFloat(texts.data_max);
  para.ClassCount = ClassScale(para.ClassMin, para.ClassWidth).Count(para.DataMax);
  para.TickStep = texts.tick_step;
  para.YUnit = texts.y_unit;
  para.XUnit = texts.x_unit;
  para.Mean = TextToFloat(texts.mean);
  para.Median = TextToFloat(texts.median);
  para.ShowMarkers = texts.show_markers;
  RequireTickStep(para.TickStep);
  return para;
}

bool GraphHasClasses(std::int32_t classes) {
  if (classes < -1) throw RangeError("範囲チェックエラー");
  return classes >= 1 && classes <= kMaxClassCount;
}

}  // namespace varnoka
