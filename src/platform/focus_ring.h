#pragma once

#include <QApplication>
#include <QColor>

namespace varnoka {

// The colour of the ring around the control that has the keyboard's focus.
inline constexpr QColor kFocusRingColor{0xf0, 0xa0, 0x00};

// From now on a thick ring in kFocusRingColor follows the keyboard's focus through every window of the
// program, plain to see from the back of a classroom; the style's own focus marks are faint.
void ShowFocusRing(QApplication& application);

}  // namespace varnoka
