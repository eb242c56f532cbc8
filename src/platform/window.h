#pragma once

#include <QSize>
#include <QWidget>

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

// The window font of the program's windows: "ＭＳ Ｐゴシック", 12 pixels high.
QFont WindowFont();

}  // namespace varnoka
