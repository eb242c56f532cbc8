#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/graph/graph_renderers.h"
#include "core/stats/class_arithmetic.h"
#include "core/stats/frequency_table.h"
#include "core/stats/data_values.h"

namespace varnoka {

// What the pupil typed and chose for the graph, as the controls show it.
struct GraphInputs {
  TypedClasses classes;
  std::int32_t tick_step = 0;
  std::string y_unit{};
  std::string x_unit{};
  bool show_markers = false;
  GraphKind kind = kHistogram;
  bool show_boxplot = false;
  RelativeForm relative_form = RelativeForm::kPercent;
};

// The graph record: the class boxes as ReadClassInputs reads them (raising its InputError), the
// minimum, maximum, mean, median and quartiles of the lesson (which has at least one value), and for
// the dot plot its sorted values. A tick step below 1 raises InputError (RequireTickStep). The class
// count is the table's.
GraphRecord MakeGraphRecord(const GraphInputs& inputs, const DataValues& lesson);

// Makes the record a comparison with the compared lesson (which has at least one value), drawn over
// the record's classes: the compared set's record is the first's with the compared lesson's values, all
// of them counted; `counts` are its class frequencies, and the names head the legend and the rows.
void AddComparison(GraphRecord& record, const DataValues& compared, ClassFrequencies counts,
                   std::string first_name, std::string name);

}  // namespace varnoka
