#pragma once

#include <QPointer>
#include <QLayout>
#include <QMargins>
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

// The controls of a window laid out by its layouts, shown at a zoom: every font set on a control, every
// least, greatest or fixed size given to one and every layout's margins and spacing are the designed ones
// times the zoom, and a Zoomable control is told the zoom too; the layouts then place the controls.
class ZoomedControls {
 public:
  // Takes the fonts, sizes and layouts of `window` and everything in it as designed (at 100 %).
  explicit ZoomedControls(QWidget& window);

  // A control made later, with its designed font and sizes, shown at the zoom of the others.
  void Add(QWidget& control);

  int Percent() const { return percent_; }
  double Zoom() const { return percent_ / 100.0; }
  void SetPercent(int percent);

  int Scaled(int designed) const;
  QSize Scaled(QSize designed) const { return {Scaled(designed.width()), Scaled(designed.height())}; }

 private:
  struct DesignedControl {
    QPointer<QWidget> control;
    QFont font;
    bool own_font;  // set on the control, not inherited from its window
    QSize least;
    QSize greatest;
  };
  struct DesignedLayout {
    QPointer<QLayout> layout;
    QMargins margins;
    int horizontal_spacing;
    int vertical_spacing;
  };

  void Take(QWidget& control, bool own_font);
  void AddLayout(QLayout& layout);
  void Show(const DesignedControl& designed) const;
  void Show(const DesignedLayout& designed) const;

  std::vector<DesignedControl> controls_;
  std::vector<DesignedLayout> layouts_;
  int percent_ = 100;
};

}  // namespace varnoka
