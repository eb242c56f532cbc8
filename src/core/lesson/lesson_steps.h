#pragma once

#include <array>
#include <string>
#include <vector>

namespace varnoka {

// One step of the lesson "資料を活用しよう": its item in the step menu, and the title and lines that
// the guide shows for it.
struct LessonStep {
  std::string item;
  std::string title;
  std::vector<std::string> lines;
};

// The screen the guide speaks of: its lines name that screen's buttons, boxes and menus.
enum class LessonScreen { kDesktop, kBrowser };

// The six steps, in the order of the step menu's items. Both screens share items and titles; lines
// about commands that only one screen has differ.
const std::array<LessonStep, 6>& LessonSteps(LessonScreen screen = LessonScreen::kDesktop);

}  // namespace varnoka
