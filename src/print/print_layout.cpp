#include "print/print_layout.h"

#include <algorithm>

namespace varnoka {
namespace {

// The frame starts 15/14 of the title's height below the title's top.
int FrameOffsetBelowTitle(int title_height) { return 15 * title_height / 14; }

}  // namespace

// Integer divisions truncate toward zero for either sign, as the page arithmetic requires.
int WindowPrintOffset(int page_width) { return page_width / 10; }

GraphPlacement PlaceGraphBelowTable(PageArea page, int table_bottom, int title_height, int panel_width,
                                    int panel_height) {
  GraphPlacement placement;
  GraphRect& frame = placement.frame;
  if (panel_width <= 0) return placement;
  frame.Left = kPageMargin;
  frame.Width = page.width - 2 * kPageMargin;
  frame.Height = panel_height * frame.Width / panel_width;
  placement.title_top = table_bottom + kPageMargin;
  frame.Top = placement.title_top + FrameOffsetBelowTitle(title_height);
  if (frame.Top + frame.Height <= page.height - kPageMargin) return placement;

  placement.new_page = true;
  placement.title_top = kPageMargin;
  frame.Top = kPageMargin + FrameOffsetBelowTitle(title_height);
  const int room = std::max(0, page.height - kPageMargin - frame.Top);
  if (frame.Height > room) {
    frame.Height = room;
    frame.Width = panel_width * room / panel_height;
  }
  return placement;
}

std::string JapaneseDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

}  // namespace varnoka
