#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <vector>

namespace varnoka {

// The sizes 「拡大」 and 「縮小」 step through, in per cent of the designed size.
inline constexpr std::array<int, 4> kZoomSteps{100, 125, 150, 200};

// The step above or below `percent` (the same step at either end), and the step nearest a stored value.
int ZoomedIn(int percent);
int ZoomedOut(int percent);
int NearestZoomStep(int percent);

// A control that draws more than its rectangle and font at a zoom: a grid's columns and rows, a picture.
class Zoomable {
 public:
  virtual void SetZoom(double zoom) = 0;

 protected:
  ~Zoomable() = default;
};

// A designed length in pixels at a zoom, rounded to the nearest pixel.
int ZoomedLength(int designed, double zoom);

// A font `zoom` times the size of `designed`, of whichever unit it was given in.
QFont ZoomedFont(const QFont& designed, double zoom);

// The controls of a window placed at designed rectangles and fonts, shown at a zoom: every control's
// rectangle and font are its designed ones times the zoom, and a Zoomable control is told the zoom too.
// Controls that move with the window or their contents are placed by the window, with Scaled().
class ZoomedControls {
 public:
  // Takes the rectangle and font of every child of `client` as designed (at 100 %).
  explicit ZoomedControls(QWidget& client);

  // A control made later, at its designed rectangle and font, shown at the zoom of the others.
  void Add(QWidget& control);

  int Percent() const { return percent_; }
  double Zoom() const { return percent_ / 100.0; }
  void SetPercent(int percent);

  int Scaled(int designed) const;
  QPoint Scaled(QPoint designed) const { return {Scaled(designed.x()), Scaled(designed.y())}; }
  QSize Scaled(QSize designed) const { return {Scaled(designed.width()), Scaled(designed.height())}; }
  QRect Scaled(const QRect& designed) const { return {Scaled(designed.topLeft()), Scaled(designed.size())}; }

 private:
  struct DesignedControl {
    QPointer<QWidget> control;
    QRect geometry;
    QFont font;
  };

  void Show(const DesignedControl& designed) const;

  std::vector<DesignedControl> controls_;
  int percent_ = 100;
};

}  // namespace varnoka
