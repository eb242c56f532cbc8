#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace varnoka {

// One step of the lesson "資料を活用しよう": its item in the step menu, and the title and lines that
// the guide window shows for it.
struct LessonStep {
  QString item;
  QString title;
  QStringList lines;
};

// The six steps, in the order of the step menu's items.
const std::array<LessonStep, 6>& LessonSteps();

}  // namespace varnoka
