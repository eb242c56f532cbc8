#include "print/print_layout.h"

#include <algorithm>

namespace varnoka {
namespace {

// The frame starts 15/14 of the title's height below the title's top.
int FrameOffsetBelowTitle(int title_height) { return 15 * title_height / 14; }

// A frame taller than `room` is made as tall as the room, keeping the panel's proportions.
void FitIntoHeight(GraphRect& frame, int room, int panel_width, int panel_height) {
  if (frame.height <= room) return;
  frame.height = room;
  frame.width = panel_width * room / panel_height;
}

}  // namespace

// Integer divisions truncate toward zero for either sign, as the page arithmetic requires.
int WindowPrintOffset(int page_width) { return page_width / 10; }

GraphPlacement PlaceGraphBelowTable(PageArea page, int table_bottom, int title_height, int panel_width,
                                    int panel_height) {
  GraphPlacement placement;
  if (panel_width <= 0 || panel_height <= 0) return placement;
  GraphRect& frame = placement.frame;
  frame.left = kPageMargin;
  frame.width = page.width - 2 * kPageMargin;
  frame.height = panel_height * frame.width / panel_width;
  placement.title_top = table_bottom + kPageMargin;
  frame.top = placement.title_top + FrameOffsetBelowTitle(title_height);
  const int room_below_table = page.height - kPageMargin - frame.top;
  // Made smaller, the graph stays below the table while it keeps at least half the page's width.
  if (2 * panel_width * room_below_table / panel_height >= frame.width) {
    FitIntoHeight(frame, room_below_table, panel_width, panel_height);
    return placement;
  }
  placement.new_page = true;
  placement.title_top = kPageMargin;
  frame.top = kPageMargin + FrameOffsetBelowTitle(title_height);
  FitIntoHeight(frame, std::max(0, page.height - kPageMargin - frame.top), panel_width, panel_height);
  return placement;
}

std::string JapaneseDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

}  // namespace varnoka
