#include "desktop/widgets/window.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <algorithm>

#include "desktop/widgets/controls.h"

namespace varnoka {

SecondaryWindow::SecondaryWindow(const QString& caption, QPoint position, QSize outer_size) {
  setWindowTitle(caption);
  setFont(WindowFont());
  move(position);
  SetOuterSize(outer_size);
}

void SecondaryWindow::SetOuterSize(QSize outer_size) { resize(outer_size - kWindowFrame); }

QPoint PlaceBeside(QSize outer_size, const QRect& area, const QRect& screen) {
  constexpr int kGap = 8;
  struct Side {
    int room;    // between the area and the screen's edge on this side
    int needed;  // the window's extent across this side, and the gap
    QPoint place;
  };
  const int width = outer_size.width() + kGap;
  const int height = outer_size.height() + kGap;
  const Side sides[] = {
      {screen.right() - area.right(), width, {area.right() + 1 + kGap, area.top()}},
      {area.left() - screen.left(), width, {area.left() - width, area.top()}},
      {screen.bottom() - area.bottom(), height, {area.left(), area.bottom() + 1 + kGap}},
      {area.top() - screen.top(), height, {area.left(), area.top() - height}},
  };
  const auto fits = [](const Side& side) { return side.room >= side.needed; };
  const Side& best = *std::max_element(std::begin(sides), std::end(sides), [&](const Side& a, const Side& b) {
    if (fits(a) != fits(b)) return fits(b);
    return a.room * b.needed < b.room * a.needed;  // the larger share of what the window needs
  });
  // A window larger than the screen keeps its top-left corner on it.
  return {std::max(screen.left(), std::min(best.place.x(), screen.right() + 1 - outer_size.width())),
          std::max(screen.top(), std::min(best.place.y(), screen.bottom() + 1 - outer_size.height()))};
}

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
