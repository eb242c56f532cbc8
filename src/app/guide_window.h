#pragma once

#include "platform/window.h"

namespace varnoka {

// The guide window: the title and explanation of one step of the lesson.
class TForm4 : public SecondaryWindow {
 public:
  TForm4();
};

}  // namespace varnoka
