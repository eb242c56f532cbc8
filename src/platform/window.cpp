#include "platform/window.h"

#include "platform/controls.h"

namespace varnoka {

SecondaryWindow::SecondaryWindow(const QString& caption, QPoint position, QSize outer_size) {
  setWindowTitle(caption);
  setFont(WindowFont());
  move(position);
  SetOuterSize(outer_size);
}

void SecondaryWindow::SetOuterSize(QSize outer_size) { resize(outer_size - kWindowFrame); }

// The window's Japanese font holds every character of the windows' own texts and of numbers, so no
// other font is merged in for missing ones: the controls, which inherit this, skip the search for
// fallback fonts that took much of start-up. Boxes the pupil types in merge them again.
QFont WindowFont() {
  QFont font = PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 12);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace varnoka
