#pragma once

#include "platform/window.h"

namespace varnoka {

// A still copy of the graph panel, in a numbered window of its own.
class TDhist : public SecondaryWindow {
 public:
  TDhist();
};

}  // namespace varnoka
