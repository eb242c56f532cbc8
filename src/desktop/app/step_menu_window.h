#pragma once

#include <QLabel>
#include <QPushButton>

#include "desktop/widgets/controls.h"
#include "desktop/widgets/window.h"

namespace varnoka {

class Windows;

// The step menu of the lesson guide: the pupil picks a step and "実行" shows its guide.
class StepMenuWindow : public SecondaryWindow {
 public:
  explicit StepMenuWindow(Windows& windows);

  void ShowChosenStep();

  // Controls.
  QLabel* title_label_;
  RadioGroup* step_group_;
  QPushButton* run_button_;

 private:
  Windows& windows_;
};

}  // namespace varnoka
