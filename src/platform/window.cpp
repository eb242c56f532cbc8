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

QFont WindowFont() { return PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 12); }

}  // namespace varnoka
