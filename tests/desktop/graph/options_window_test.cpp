#include "desktop/graph/options_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace varnoka {
namespace {

void Activate(QWidget* window) {
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(window, &activate);
}

void LoseFocus(QWidget* control, Qt::FocusReason reason) {
  QFocusEvent out(QEvent::FocusOut, reason);
  QCoreApplication::sendEvent(control, &out);
}

void PressKey(QWidget* control, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(control, &press);
}

void SetSpinText(SpinEdit* spin, const QString& text) { spin->findChild<QLineEdit*>()->setText(text); }

class OptionsWindowTest : public testing::Test {
 protected:
  OptionsDialog form_;
};

TEST_F(OptionsWindowTest, StartsWithTickStepFiveAndNoUnits) {
  EXPECT_EQ(form_.windowTitle(), "ヒストグラムのオプション");
  EXPECT_EQ(form_.TickStepValue(), 5);
  EXPECT_EQ(form_.XUnitText(), "");
  EXPECT_EQ(form_.YUnitText(), "");
  EXPECT_FALSE(form_.isVisible());
}

TEST_F(OptionsWindowTest, CancelPutsBackTheValuesOfTheLastActivation) {
  form_.show();
  Activate(&form_);
  form_.tick_step_spin_->SetValue(8);
  form_.x_unit_edit_->setText("cm");
  form_.Cancel();
  EXPECT_EQ(form_.TickStepValue(), 5);
  EXPECT_EQ(form_.XUnitText(), "");
  EXPECT_FALSE(form_.isVisible());

  form_.show();
  Activate(&form_);
  form_.tick_step_spin_->SetValue(8);
  form_.y_unit_edit_->setText("人");
  Activate(&form_);  // back from the main window
  form_.x_unit_edit_->setText("kg");
  form_.Cancel();
  EXPECT_EQ(form_.TickStepValue(), 8);
  EXPECT_EQ(form_.XUnitText(), "");
  EXPECT_EQ(form_.YUnitText(), "人");
}

TEST_F(OptionsWindowTest, OkOnlyHides) {
  form_.show();
  Activate(&form_);
  form_.tick_step_spin_->SetValue(3);
  form_.y_unit_edit_->setText("人");
  form_.Accept();
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(form_.TickStepValue(), 3);
  EXPECT_EQ(form_.YUnitText(), "人");
}

TEST_F(OptionsWindowTest, EnterAndEscapePressNoButton) {
  form_.show();
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{form_.x_unit_edit_, form_.ok_button_, form_.cancel_button_}) {
      PressKey(control, key);
      EXPECT_TRUE(form_.isVisible()) << key;
    }
  }
  form_.hide();
}

TEST_F(OptionsWindowTest, SpinTextThatIsNoWholeNumberReadsAsZero) {
  const std::pair<QString, int> cases[] = {{"", 0},    {"-", 0},   {"+", 0},  {"2.5", 0},
                                           {"12", 12}, {"25", 25}, {"-3", -3}};
  for (const auto& [text, value] : cases) {
    SetSpinText(form_.tick_step_spin_, text);
    EXPECT_EQ(form_.TickStepValue(), value) << text.toStdString();
  }
}

TEST_F(OptionsWindowTest, SpinValueIsBroughtIntoRangeBySettingAndStepping) {
  const std::pair<int, int> set[] = {{-3, 0}, {0, 0}, {20, 20}, {21, 20}};
  for (const auto& [value, shown] : set) {
    form_.tick_step_spin_->SetValue(value);
    EXPECT_EQ(form_.tick_step_spin_->text(), QString::number(shown));
  }
  form_.tick_step_spin_->SetValue(19);
  PressKey(form_.tick_step_spin_, Qt::Key_Up);
  PressKey(form_.tick_step_spin_, Qt::Key_Up);
  EXPECT_EQ(form_.TickStepValue(), 20);
  SetSpinText(form_.tick_step_spin_, "");
  PressKey(form_.tick_step_spin_, Qt::Key_Down);
  EXPECT_EQ(form_.TickStepValue(), 0);
  SetSpinText(form_.tick_step_spin_, "30");
  form_.tick_step_spin_->stepBy(-1);
  EXPECT_EQ(form_.TickStepValue(), 20);
}

TEST_F(OptionsWindowTest, TypedValueBeyondTheRangeIsCorrectedWhenFocusMovesToAnotherControl) {
  SetSpinText(form_.tick_step_spin_, "25");
  LoseFocus(form_.tick_step_spin_, Qt::ActiveWindowFocusReason);
  EXPECT_EQ(form_.TickStepValue(), 25);
  LoseFocus(form_.tick_step_spin_, Qt::TabFocusReason);
  EXPECT_EQ(form_.TickStepValue(), 20);
  SetSpinText(form_.tick_step_spin_, "-4");
  LoseFocus(form_.tick_step_spin_, Qt::MouseFocusReason);
  EXPECT_EQ(form_.TickStepValue(), 0);
  SetSpinText(form_.tick_step_spin_, "");
  LoseFocus(form_.tick_step_spin_, Qt::TabFocusReason);
  EXPECT_EQ(form_.tick_step_spin_->text(), "");
}

TEST_F(OptionsWindowTest, OkBringsATypedTickStepIntoTheRange) {
  for (const auto& [typed, committed] : {std::pair{"-2", 0}, {"25", 20}, {"7", 7}}) {
    SetSpinText(form_.tick_step_spin_, typed);
    form_.Accept();
    EXPECT_EQ(form_.TickStepValue(), committed) << typed;
  }
}

// Full-width digits (the IME's 全角 mode) are number characters too, and read as their value.
TEST_F(OptionsWindowTest, OnlyNumberCharactersCanBeTyped) {
  SetSpinText(form_.tick_step_spin_, "");
  for (const char* key : {"1", "a", "-", "x", "１", ".", "あ"})
    PressKey(form_.tick_step_spin_, 0, QString::fromUtf8(key));
  EXPECT_EQ(form_.tick_step_spin_->text(), "1-１.");
  SetSpinText(form_.tick_step_spin_, "１２");
  EXPECT_EQ(form_.tick_step_spin_->Value(), 12);
}

}  // namespace
}  // namespace varnoka
