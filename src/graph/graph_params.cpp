/*
 * Turns the typed inputs and a lesson's statistics into the GraphRecord that a renderer draws
 * from. MakeGraphRecord fills the record and returns it only once its tick step has been accepted.
 * AddComparison then attaches a second lesson to such a record, taking its values through the same
 * helper.
 */
#include "graph/graph_params.h"

#include <memory>
#include <utility>

namespace varnoka {
namespace {

RelativeAxisForm AxisFormOf(RelativeForm form) {
  switch (form) {
    case RelativeForm::kDecimal2:
      return {.percent = false, .decimal_places = 2};
    case RelativeForm::kDecimal3:
      return {.percent = false, .decimal_places = 3};
    // Percent leaves the switch for the default form, which a value outside the enumeration gets
    // too.
    case RelativeForm::kPercent:
      break;
  }
  return {};
}

// The lesson's extremes, representative values and quartiles and, for the dot plot, its sorted values.
void TakeValuesOf(const Lesson& lesson, bool with_sorted_values, GraphRecord& para) {
  // The lesson must hold at least one value: an empty sequence has no front or back.
  para.data_min = lesson.Sorted().front();
  para.data_max = lesson.Sorted().back();
  para.mean = lesson.MeanValue();
  para.median = MedianOfSorted(lesson.Sorted());
  const Quartiles quartiles = QuartilesOfSorted(lesson.Sorted());
  para.first_quartile = quartiles.first.ToDouble();
  para.third_quartile = quartiles.third.ToDouble();
  para.sorted_values = with_sorted_values ? lesson.SharedSorted() : nullptr;
}

}  // namespace

GraphRecord MakeGraphRecord(const GraphInputs& inputs, const Lesson& lesson) {
  GraphRecord para;
  const ClassInputs classes = ReadClassInputs(inputs.classes);
  para.class_min = classes.first_bound;
  para.class_width = classes.width;
  para.data_count = classes.data_count;
  TakeValuesOf(lesson, inputs.kind == kDotPlot, para);
  // Has to follow TakeValuesOf, which sets the data_max counted up to here.
  para.class_count = ClassScale(para.class_min, para.class_width).Count(para.data_max);
  para.tick_step = inputs.tick_step;
  para.y_unit = inputs.y_unit;
  para.x_unit = inputs.x_unit;
  para.show_markers = inputs.show_markers;
  para.show_boxplot = inputs.show_boxplot;
  para.relative_form = AxisFormOf(inputs.relative_form);
  RequireTickStep(para.tick_step);
  return para;
}

void AddComparison(GraphRecord& para, const Lesson& compared, ClassFrequencies counts, std::string first_name,
                   std::string name) {
  // The copy keeps the first graph's class bounds, class count and tick step, so both records
  // share one scale.
  GraphRecord second = para;
  second.compared = nullptr;
  second.data_count = static_cast<std::int32_t>(compared.Count());
  // Non-null sorted_values stands for a dot plot, as MakeGraphRecord fills it for that kind alone.
  TakeValuesOf(compared, para.sorted_values != nullptr, second);
  para.compared = std::make_shared<const ComparedGraph>(ComparedGraph{.record = std::move(second),
                                                                      .counts = std::move(counts),
                                                                      .first_name = std::move(first_name),
                                                                      .name = std::move(name)});
}

}  // namespace varnoka
