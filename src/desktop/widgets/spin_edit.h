#pragma once

#include <QAbstractSpinBox>

namespace varnoka {

// A spin box for whole numbers. Its value is its text read as a whole number, and a text that is not
// one (empty, a lone sign, a decimal number) reads as 0. Only digits, the signs and the decimal
// separator can be typed; other keys beep. Setting the value, by program or by stepping (Up and Down
// keys, arrow buttons), brings it into the range; a number typed beyond the range is brought into
// it when the focus moves to another control of the window or by CommitRange, and reads as typed
// until then.
class SpinEdit : public QAbstractSpinBox {
 public:
  SpinEdit(QWidget* parent, int minimum, int maximum, int value);

  int Value() const;
  void SetValue(int value);

  // Brings a number typed beyond the range into it, as leaving the box does.
  void CommitRange();

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int Clamped(int value) const;

  int minimum_;
  int maximum_;
};

}  // namespace varnoka
