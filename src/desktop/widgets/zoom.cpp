/*
 * Steps a zoom percentage through kZoomSteps and applies it to a window's controls and layouts.
 * ZoomedControls records each designed font, size limit, margin and spacing, shows it at the
 * current percentage straight away, and shows every record again on SetPercent. Sizes are worked
 * out from these records, not from what the controls show now, so rounding errors do not build up.
 */
#include "desktop/widgets/zoom.h"

#include <QGridLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varnoka {

// Finds the first step greater than `percent`, which need not be a step itself: 110 gives 125, 125
// gives 150, and 200 stays 200.
int ZoomedIn(int percent) {
  const auto* step = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return step == kZoomSteps.end() ? kZoomSteps.back() : *step;
}

int ZoomedOut(int percent) {
  // The first step not below `percent`, so the one before it is smaller: 125 gives 100, and 130
  // gives 125.
  const auto* step = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return step == kZoomSteps.begin() ? kZoomSteps.front() : *(step - 1);
}

// On a tie the smaller step wins, as min_element keeps the first: 175 gives 150.
int NearestZoomStep(int percent) {
  return *std::min_element(kZoomSteps.begin(), kZoomSteps.end(),
                           [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

int ZoomedLength(int designed, double zoom) { return static_cast<int>(std::lround(designed * zoom)); }

QFont ZoomedFont(const QFont& designed, double zoom) {
  QFont font = designed;
  if (designed.pixelSize() > 0)
    font.setPixelSize(ZoomedLength(designed.pixelSize(), zoom));
  else
    font.setPointSizeF(designed.pointSizeF() * zoom);
  return font;
}

namespace {

// A designed length at a zoom; an unbounded greatest size stays unbounded.
int ZoomedBound(int designed, double zoom) {
  return designed == QWIDGETSIZE_MAX ? designed : ZoomedLength(designed, zoom);
}

QSize ZoomedBound(QSize designed, double zoom) {
  return {ZoomedBound(designed.width(), zoom), ZoomedBound(designed.height(), zoom)};
}

// A layout's spacing between columns and between rows, −1 where the style decides.
std::pair<int, int> SpacingOf(const QLayout& layout) {
  if (const auto* grid = qobject_cast<const QGridLayout*>(&layout))
    return {grid->horizontalSpacing(), grid->verticalSpacing()};
  return {layout.spacing(), layout.spacing()};
}

void SetSpacing(QLayout& layout, int horizontal, int vertical) {
  if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
    // A negative spacing stays negative when zoomed (−1 at 150 % becomes −2), so it is skipped and
    // the style goes on deciding.
    if (horizontal >= 0) grid->setHorizontalSpacing(horizontal);
    if (vertical >= 0) grid->setVerticalSpacing(vertical);
  } else if (horizontal >= 0) {
    layout.setSpacing(horizontal);
  }
}

}  // namespace

// The window's font is zoomed, and with it the font of every control that does not have its own.
ZoomedControls::ZoomedControls(QWidget& window) {
  Take(window, true);
  for (QWidget* control : window.findChildren<QWidget*>()) Add(*control);
}

// Takes the control and its layouts, but not its child widgets. An inherited font may already be
// zoomed here; with `own_font` false the recorded font is not used.
void ZoomedControls::Add(QWidget& control) { Take(control, control.testAttribute(Qt::WA_SetFont)); }

void ZoomedControls::Take(QWidget& control, bool own_font) {
  // The designed values must be recorded before Show, which overwrites them on the control.
  controls_.push_back({&control, control.font(), own_font, control.minimumSize(), control.maximumSize()});
  Show(controls_.back());
  if (QLayout* layout = control.layout()) AddLayout(*layout);
}

void ZoomedControls::AddLayout(QLayout& layout) {
  const auto [horizontal, vertical] = SpacingOf(layout);
  layouts_.push_back({&layout, layout.contentsMargins(), horizontal, vertical});
  Show(layouts_.back());
  // Direct children only, because the recursion goes down level by level; a deep search would
  // record inner layouts more than once.
  for (QLayout* inner : layout.findChildren<QLayout*>(Qt::FindDirectChildrenOnly)) AddLayout(*inner);
}

void ZoomedControls::SetPercent(int percent) {
  percent_ = percent;
  for (const DesignedControl& designed : controls_) Show(designed);
  for (const DesignedLayout& designed : layouts_) Show(designed);
}

int ZoomedControls::Scaled(int designed) const { return ZoomedLength(designed, Zoom()); }

// A control whose font is its window's takes the window's zoomed font by inheritance.
void ZoomedControls::Show(const DesignedControl& designed) const {
  QWidget* control = designed.control;
  // The QPointer is null once the control is destroyed; its record stays and is passed over.
  if (!control) return;
  if (designed.own_font) control->setFont(ZoomedFont(designed.font, Zoom()));
  control->setMinimumSize(ZoomedBound(designed.least, Zoom()));
  control->setMaximumSize(ZoomedBound(designed.greatest, Zoom()));
  if (auto* zoomable = dynamic_cast<Zoomable*>(control)) zoomable->SetZoom(Zoom());
}

void ZoomedControls::Show(const DesignedLayout& designed) const {
  QLayout* layout = designed.layout;
  if (!layout) return;
  const QMargins& m = designed.margins;
  layout->setContentsMargins(Scaled(m.left()), Scaled(m.top()), Scaled(m.right()), Scaled(m.bottom()));
  SetSpacing(*layout, Scaled(designed.horizontal_spacing), Scaled(designed.vertical_spacing));
}

}  // namespace varnoka
