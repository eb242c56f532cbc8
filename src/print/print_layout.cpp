#include "print/print_layout.h"

namespace varnoka {

// Integer divisions truncate toward zero for either sign, as the page arithmetic requires.
int WindowPrintOffset(int page_width) { return page_width / 10; }

int GraphFrameTop(int title_height) { return 30 + 15 * title_height / 14; }

GraphRect PrintedGraphFrame(int page_width, int table_right, int title_height, int panel_width,
                            int panel_height) {
  const int free_width = page_width - table_right;
  GraphRect frame;
  frame.Left = table_right + free_width / 10;
  frame.Width = 6 * free_width / 10;
  frame.Height = panel_width > 0 ? panel_height * frame.Width / panel_width : 0;
  frame.Top = GraphFrameTop(title_height);
  return frame;
}

}  // namespace varnoka
