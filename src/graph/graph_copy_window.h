#pragma once

#include <QAction>
#include <QMenu>

#include "platform/controls.h"
#include "platform/window.h"

namespace varnoka {

// A still copy of the graph panel, in a numbered window of its own. Closing it only hides it.
class GraphCopyWindow : public SecondaryWindow {
 public:
  GraphCopyWindow();

  // Puts the window's picture on the clipboard.
  void CopyPictureToClipboard();

  // Controls.
  Picture* picture_;
  QMenu* popup_menu_;
  QAction* copy_action_;
};

}  // namespace varnoka
