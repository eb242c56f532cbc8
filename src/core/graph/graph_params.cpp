/*
 * Gathers what the renderers draw from the typed inputs and the lesson's values. MakeGraphRecord
 * builds the record of one data set, and AddComparison then hangs a second on it, so it needs a
 * finished record to copy from. Both take their statistics through TakeValuesOf, which keeps the
 * two sets' figures alike.
 */
#include "core/graph/graph_params.h"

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
    case RelativeForm::kPercent:
      // Percent falls through to the default-constructed form below.
      break;
  }
  return {};
}

// The lesson's extremes, representative values and quartiles and, for the dot plot, its sorted values.
void TakeValuesOf(const DataValues& lesson, bool with_sorted_values, GraphRecord& record) {
  // An empty lesson has no front or back, so at least one value is required.
  record.data_min = lesson.Sorted().front();
  record.data_max = lesson.Sorted().back();
  record.mean = lesson.MeanValue();
  record.median = MedianOfSorted(lesson.Sorted());
  const Quartiles quartiles = QuartilesOfSorted(lesson.Sorted());
  record.first_quartile = quartiles.first.ToDouble();
  record.third_quartile = quartiles.third.ToDouble();
  record.sorted_values = with_sorted_values ? lesson.SharedSorted() : nullptr;
}

}  // namespace

GraphRecord MakeGraphRecord(const GraphInputs& inputs, const DataValues& lesson) {
  GraphRecord record;
  const ClassInputs classes = ReadClassInputs(inputs.classes);
  record.class_min = classes.first_bound;
  record.class_width = classes.width;
  record.data_count = classes.data_count;
  TakeValuesOf(lesson, inputs.kind == kDotPlot, record);
  // The count depends on class_min, class_width and data_max, so it follows their assignments.
  record.class_count = ClassScale(record.class_min, record.class_width).Count(record.data_max);
  record.tick_step = inputs.tick_step;
  record.y_unit = inputs.y_unit;
  record.x_unit = inputs.x_unit;
  record.show_markers = inputs.show_markers;
  record.show_boxplot = inputs.show_boxplot;
  record.relative_form = AxisFormOf(inputs.relative_form);
  RequireTickStep(record.tick_step);
  return record;
}

void AddComparison(GraphRecord& record, const DataValues& compared, ClassFrequencies counts,
                   std::string first_name, std::string name) {
  // The copied class_count is not recounted: a compared maximum beyond the last class adds no
  // class.
  GraphRecord second = record;
  // Otherwise a record already compared would nest its former comparison inside the new one.
  second.compared = nullptr;
  second.data_count = static_cast<std::int32_t>(compared.Count());
  // Non-null sorted values tell that the record was made for a dot plot.
  TakeValuesOf(compared, record.sorted_values != nullptr, second);
  record.compared = std::make_shared<const ComparedGraph>(ComparedGraph{.record = std::move(second),
                                                                        .counts = std::move(counts),
                                                                        .first_name = std::move(first_name),
                                                                        .name = std::move(name)});
}

}  // namespace varnoka
