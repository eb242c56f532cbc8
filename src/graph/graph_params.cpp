#include "graph/graph_params.h"

namespace varnoka {
namespace {

RelativeAxisForm AxisFormOf(RelativeForm form) {
  switch (form) {
    case RelativeForm::kDecimal2:
      return {.percent = false, .decimal_places = 2};
    case RelativeForm::kDecimal3:
      return {.percent = false, .decimal_places = 3};
    case RelativeForm::kPercent:
      break;
  }
  return {};
}

}  // namespace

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
  const Quartiles quartiles = QuartilesOfSorted(lesson.Sorted());
  para.first_quartile = quartiles.first.ToDouble();
  para.third_quartile = quartiles.third.ToDouble();
  para.show_markers = inputs.show_markers;
  para.show_boxplot = inputs.show_boxplot;
  para.relative_form = AxisFormOf(inputs.relative_form);
  if (inputs.kind == kDotPlot)
    para.sorted_values =
        std::make_shared<const std::vector<double>>(lesson.Sorted().begin(), lesson.Sorted().end());
  RequireTickStep(para.tick_step);
  return para;
}

}  // namespace varnoka
