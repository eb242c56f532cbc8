#pragma once

#include "platform/window.h"

namespace varnoka {

// The options dialog of the graphs: tick step of the frequency axis and the units of both axes.
class TForm6 : public SecondaryWindow {
 public:
  TForm6();
};

}  // namespace varnoka
