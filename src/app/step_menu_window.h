#pragma once

#include "platform/window.h"

namespace varnoka {

struct Forms;

// The step menu of the lesson guide.
class TForm1 : public SecondaryWindow {
 public:
  explicit TForm1(Forms& forms);

 private:
  Forms& forms_;
};

}  // namespace varnoka
