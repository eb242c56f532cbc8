#include "core/print/print_layout.h"

#include <algorithm>

namespace varnoka {
namespace {

// The frame starts 15/14 of the title's height below the title's top.
int FrameOffsetBelowTitle(int title_height) { return 15 * title_height / 14; }

}  // namespace

// Integer divisions truncate toward zero for either sign, as the page arithmetic requires.
int WindowPrintOffset(int page_width) { return page_width / 10; }

GraphPlacement PlaceGraphInRest(PageArea page, int top, int title_height) {
  GraphPlacement placement;
  placement.title_top = top + kPageMargin;
  GraphRect& frame = placement.frame;
  frame.left = kPageMargin;
  frame.width = std::max(0, page.width - 2 * kPageMargin);
  frame.top = placement.title_top + FrameOffsetBelowTitle(title_height);
  if (page.height - kPageMargin - frame.top < page.height / 5) {
    placement.new_page = true;
    placement.title_top = kPageMargin;
    frame.top = kPageMargin + FrameOffsetBelowTitle(title_height);
  }
  frame.height = std::clamp(page.height - kPageMargin - frame.top, 0, frame.width);
  return placement;
}

std::string JapaneseDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

}  // namespace varnoka
