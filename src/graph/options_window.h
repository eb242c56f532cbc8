#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <string>

#include "platform/spin_edit.h"
#include "platform/window.h"

namespace varnoka {

// The options dialog of the graphs: tick step of the frequency axis and the units of both axes.
// The graph build and the frequency table read its controls every time they run; OK brings the
// tick step into its range and hides it, Cancel puts back the values the controls had when the
// dialog last became the active window.
class TForm6 : public SecondaryWindow {
 public:
  TForm6();

  void FormActivate();
  void Button1Click();
  void Button2Click();

  // What the graph build and the frequency table read.
  std::int32_t TickStepValue() const { return SpinEdit1->Value(); }
  std::string XUnitText() const;
  std::string YUnitText() const;

  // Controls, as designed.
  QLabel* Label3;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label4;
  SpinEdit* SpinEdit1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QPushButton* Button1;
  QPushButton* Button2;

  // The values captured at the last activation, for Cancel.
  std::int32_t SavedTickStep = 0;
  QString SavedXUnit;
  QString SavedYUnit;

 protected:
  bool event(QEvent* event) override;

 private:
  void CreateControls();
};

}  // namespace varnoka
