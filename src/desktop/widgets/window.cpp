#include "desktop/widgets/window.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>

#include "desktop/widgets/controls.h"

namespace varnoka {

SecondaryWindow::SecondaryWindow(const QString& caption, QPoint position, QSize outer_size) {
  setWindowTitle(caption);
  setFont(WindowFont());
  move(position);
  SetOuterSize(outer_size);
}

void SecondaryWindow::SetOuterSize(QSize outer_size) { resize(outer_size - kWindowFrame); }

namespace {

QFont WindowFace() { return PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 12); }

}  // namespace

// The window's Japanese font holds every character of the windows' own texts and of numbers, so no
// other font is merged in for missing ones: the controls, which inherit this, skip the search for
// fallback fonts that took much of start-up. Boxes the pupil types in merge them again.
QFont WindowFont() {
  QFont font = WindowFace();
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

// The default font merges fallback fonts: dialogs show file names in any script. It is the window
// face also because Qt lays out the first line edit's text in the default font before the edit's
// own: another face would cost one more font to load at start-up.
void InstallProgramFonts() {
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
  QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                             {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
  QApplication::setFont(WindowFace());
}

// Fontconfig's set-up is thread-safe: were Qt to ask first, one of the two readings would be dropped.
std::jthread ReadFontConfigurationAhead() {
  return std::jthread([] { FcInit(); });
}

}  // namespace varnoka
