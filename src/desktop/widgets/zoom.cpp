#include "desktop/widgets/zoom.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varnoka {

int ZoomedIn(int percent) {
  const auto* step = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return step == kZoomSteps.end() ? kZoomSteps.back() : *step;
}

int ZoomedOut(int percent) {
  const auto* step = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return step == kZoomSteps.begin() ? kZoomSteps.front() : *(step - 1);
}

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

ZoomedControls::ZoomedControls(QWidget& client) {
  for (QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Add(*control);
}

void ZoomedControls::Add(QWidget& control) {
  controls_.push_back({&control, control.geometry(), control.font()});
  Show(controls_.back());
}

void ZoomedControls::SetPercent(int percent) {
  percent_ = percent;
  for (const DesignedControl& designed : controls_) Show(designed);
}

int ZoomedControls::Scaled(int designed) const { return ZoomedLength(designed, Zoom()); }

// A label is as large as its caption in the zoomed font, as it was designed to be in its own.
void ZoomedControls::Show(const DesignedControl& designed) const {
  QWidget* control = designed.control;
  if (!control) return;
  control->setFont(ZoomedFont(designed.font, Zoom()));
  control->setGeometry(Scaled(designed.geometry));
  if (auto* zoomable = dynamic_cast<Zoomable*>(control)) zoomable->SetZoom(Zoom());
  if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) label->adjustSize();
}

}  // namespace varnoka
