#pragma once

#include <QApplication>
#include <QColor>

namespace varnoka {

// The colour of the ring around the control that has the keyboard's focus.
inline constexpr QColor kFocusRingColor{0xf0, 0xa0, 0x00};

// The program's style from now on, in every window: a thick ring in kFocusRingColor follows the keyboard's
// focus, plain to see from the back of a classroom (the style's own focus marks are faint), and the boxes
// of check boxes and radio buttons grow with their captions' font, as in a zoomed window; a menu item
// without a shortcut keeps its whole caption beside the menu's column of shortcuts.
void UseProgramStyle(QApplication& application);

}  // namespace varnoka
