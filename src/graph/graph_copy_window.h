#pragma once

#include <QAction>
#include <QMenu>

#include "platform/controls.h"
#include "platform/window.h"

namespace varnoka {

// A still copy of the graph panel, in a numbered window of its own. Closing it only hides it.
class TDhist : public SecondaryWindow {
 public:
  TDhist();

  // Puts the window's picture on the clipboard.
  void N7Click();

  // Controls, as designed.
  Picture* Image1;
  QMenu* PopupMenu1;
  QAction* N7;
};

}  // namespace varnoka
