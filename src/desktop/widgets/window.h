#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <thread>

namespace varnoka {

// Designed outer sizes include the frame of a sizeable Windows window: 4 pixels on each side and a
// caption bar; the client area is the outer size less this frame.
inline constexpr QSize kWindowFrame{8, 34};

// A secondary window of the program: non-modal, created hidden, hidden (never destroyed) when the
// pupil closes it, so that it keeps its contents for the next showing.
class SecondaryWindow : public QWidget {
 public:
  SecondaryWindow(const QString& caption, QPoint position, QSize outer_size);

  void SetOuterSize(QSize outer_size);
  QSize OuterSize() const { return size() + kWindowFrame; }
};

// Where a window of `outer_size` stands beside `area`, both in screen coordinates, inside `screen`: on
// the side of the area with the most room among those it fits on, level with the area's near edge; where
// it fits on no side, on the side with the most room, as far from the area as the screen allows.
QPoint PlaceBeside(QSize outer_size, const QRect& area, const QRect& screen);

// The window font of the program's windows: "ＭＳ Ｐゴシック", 12 pixels high.
QFont WindowFont();

// Maps the Windows faces that the windows ask for to installed faces with the same glyphs, and makes
// the window face the program's default font (dialogs, menus). Runs before the first window is made.
void InstallProgramFonts();

// Fontconfig reads its configuration (dozens of XML files) when the first font is looked up, a large
// share of start-up. This reads it on another thread; started before the QApplication, it is done on
// the second core while Qt connects to the display. Join it before the first window is made.
[[nodiscard]] std::jthread ReadFontConfigurationAhead();

}  // namespace varnoka
