#pragma once

#include <cstdint>
#include <string>

#include "graph/kihongraph.h"
#include "stats/lesson.h"

namespace varnoka {

// What the pupil typed and chose for the graph, as the controls show it.
struct GraphInputs {
  std::string class_min;    // first-class bound
  std::string class_width;  // class width
  std::string data_count;   // count field
  std::int32_t tick_step = 0;
  std::string y_unit;
  std::string x_unit;
  bool show_markers = false;
};

// The graph record: the inputs converted in this order (first-class bound, class width, count),
// the minimum, maximum, mean and median of the lesson (which has at least one value). The first
// text that is not a number raises ConversionError; a width of 0 raises FloatError; a tick step
// below 1 raises InputError (RequireTickStep). The class count is the table's.
GraphRecord MakeGraphRecord(const GraphInputs& inputs, const Lesson& lesson);

// Whether the build draws a graph of `classes` classes: from 1 to the table's limit it does. With
// 0 or −1 classes there is nothing to draw, and above the limit the table has refused to build
// (with its own warning): the build ends without a word. Below −1 the class frequencies cannot even
// be sized: RangeError "範囲チェックエラー".
bool GraphHasClasses(std::int32_t classes);

}  // namespace varnoka
