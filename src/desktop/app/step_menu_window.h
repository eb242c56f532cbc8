#pragma once

#include <QLabel>
#include <QPushButton>

#include "desktop/widgets/controls.h"
#include "desktop/widgets/window.h"

namespace varnoka {

class Windows;

// The step menu of the lesson guide: the pupil picks a step and "実行" shows its guide. Its controls are
// named "title_label", "step_group" and "run_button".
class StepMenuWindow : public SecondaryWindow {
 public:
  explicit StepMenuWindow(Windows& windows);

  void ShowChosenStep();

 private:
  void WidenToShowItems();

  QLabel* title_label_;
  RadioGroup* step_group_;
  QPushButton* run_button_;
  Windows& windows_;
};

}  // namespace varnoka
