#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/window.h"

namespace varnoka {

struct Forms;

// The step menu of the lesson guide: the pupil picks a step and "実行" shows its guide.
class TForm1 : public SecondaryWindow {
 public:
  explicit TForm1(Forms& forms);

  void BitBtn1Click();

  // Controls, as designed.
  QLabel* Label1;
  RadioGroup* RadioGroup1;
  QPushButton* BitBtn1;

 private:
  Forms& forms_;
};

}  // namespace varnoka
