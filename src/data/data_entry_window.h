#pragma once

#include "platform/window.h"

namespace varnoka {

// The data-entry window: the pupil types values and saves them as a data file.
class TForm5 : public SecondaryWindow {
 public:
  TForm5();
};

}  // namespace varnoka
