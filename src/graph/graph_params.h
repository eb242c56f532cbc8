#pragma once

#include <cstdint>
#include <string>

#include "graph/kihongraph.h"

namespace varnoka {

// What the graph build reads from the main window and the options dialog, as the controls show it.
struct GraphParamTexts {
  std::string class_min;    // first-class bound
  std::string class_width;  // class width
  std::string data_count;   // count field
  std::string data_min;     // representative values: minimum, maximum, mean, median
  std::string data_max;
  std::string mean;
  std::string median;
  std::int32_t tick_step = 0;
  std::string y_unit;
  std::string x_unit;
  bool show_markers = false;
};

// The graph record from the texts, converted in the order the build reads them: first-class
// bound, class width, count, minimum, maximum, then mean and median. The first text that is not a
// number raises ConversionError; a width of 0 raises FloatError; a tick step below 1 raises
// InputError (RequireTickStep). The class count is the table's.
GraphRecord GraphParamsFromTexts(const GraphParamTexts& texts);

// Whether the build draws a graph of `classes` classes: from 1 to the table's limit it does. With
// 0 or −1 classes there is nothing to draw, and above the limit the table has refused to build
// (with its own warning): the build ends without a word. Below −1 the class frequencies cannot even
// be sized: RangeError "範囲チェックエラー".
bool GraphHasClasses(std::int32_t classes);

}  // namespace varnoka
