#include "desktop/widgets/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <clocale>

#include "core/text/errors.h"
#include "core/text/number_text.h"

namespace varnoka {
namespace {

// A character of a number, full-width ones too (the IME's 全角 mode types "１２").
bool IsTypableInNumber(QChar c) {
  const std::string half = HalfWidthNumberText(QString(c).toStdString());
  return half.size() == 1 && ((half[0] >= '0' && half[0] <= '9') || half[0] == '+' || half[0] == '-' ||
                              half == std::localeconv()->decimal_point);
}

// A key that types something other than a number's characters; editing and moving keys carry
// control characters or no text.
bool TypesOtherThanNumber(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }) &&
         !std::all_of(text.begin(), text.end(), IsTypableInNumber);
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent, int minimum, int maximum, int value)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  SetValue(value);
}

int SpinEdit::Value() const {
  try {
    return TextToInt(HalfWidthNumberText(text().toStdString()));
  } catch (const ConversionError&) {
    return 0;
  }
}

void SpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(Clamped(value))); }

void SpinEdit::stepBy(int steps) {
  SetValue(
      static_cast<int>(std::clamp<long long>(static_cast<long long>(Value()) + steps, minimum_, maximum_)));
  selectAll();
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  if (TypesOtherThanNumber(event->text())) {
    QApplication::beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

// Leaving for another window keeps the typed text; only moving to another control corrects it.
void SpinEdit::focusOutEvent(QFocusEvent* event) {
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    CommitRange();
  QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::CommitRange() {
  const int value = Value();
  if (Clamped(value) != value) SetValue(value);
}

int SpinEdit::Clamped(int value) const { return std::clamp(value, minimum_, maximum_); }

}  // namespace varnoka
