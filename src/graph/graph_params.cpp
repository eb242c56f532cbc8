#include "graph/graph_params.h"

namespace varnoka {

GraphRecord MakeGraphRecord(const GraphInputs& inputs, const Lesson& lesson) {
  GraphRecord para;
  const ClassInputs classes = ReadClassInputs(inputs.classes);
  para.class_min = classes.first_bound;
  para.class_width = classes.width;
  para.data_count = classes.data_count;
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

}  // namespace varnoka
