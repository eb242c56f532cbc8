/*
 * Drives the histogram options window without a user: the helpers send activation, focus loss and
 * key presses straight to the widgets, and the tests call the button handlers themselves.
 * Activation records the values that Cancel puts back, so the Cancel test sends it before editing.
 * The spin box reports typed text as it stands, even outside 0 to 20, and brings it into that
 * range when the value is set or stepped, when focus moves to another control, or on OK.
 */
#include "graph/options_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace varnoka {
namespace {

// Sent directly, so the test does not depend on a window system making the window active.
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

// Writes to the inner line edit and so bypasses SetValue, which would limit the number at once;
// this is how 25 or -4 gets into the box.
void SetSpinText(SpinEdit* spin, const QString& text) { spin->findChild<QLineEdit*>()->setText(text); }

class OptionsWindowTest : public testing::Test {
 protected:
  TForm6 form_;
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
  form_.SpinEdit1->SetValue(8);
  form_.Edit1->setText("cm");
  form_.Button2Click();
  EXPECT_EQ(form_.TickStepValue(), 5);
  EXPECT_EQ(form_.XUnitText(), "");
  EXPECT_FALSE(form_.isVisible());

  form_.show();
  Activate(&form_);
  form_.SpinEdit1->SetValue(8);
  form_.Edit2->setText("人");
  // The second activation records 8 and "人" as the values to put back, so Cancel undoes only the
  // "kg" entered after it.
  Activate(&form_);  // back from the main window
  form_.Edit1->setText("kg");
  form_.Button2Click();
  EXPECT_EQ(form_.TickStepValue(), 8);
  EXPECT_EQ(form_.XUnitText(), "");
  EXPECT_EQ(form_.YUnitText(), "人");
}

TEST_F(OptionsWindowTest, OkOnlyHides) {
  form_.show();
  Activate(&form_);
  form_.SpinEdit1->SetValue(3);
  form_.Edit2->setText("人");
  form_.Button1Click();
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(form_.TickStepValue(), 3);
  EXPECT_EQ(form_.YUnitText(), "人");
}

TEST_F(OptionsWindowTest, EnterAndEscapePressNoButton) {
  form_.show();
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    // Both button handlers hide the window, so a window that is still visible shows the key
    // pressed neither.
    for (QWidget* control : std::initializer_list<QWidget*>{form_.Edit1, form_.Button1, form_.Button2}) {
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
    SetSpinText(form_.SpinEdit1, text);
    EXPECT_EQ(form_.TickStepValue(), value) << text.toStdString();
  }
}

TEST_F(OptionsWindowTest, SpinValueIsBroughtIntoRangeBySettingAndStepping) {
  const std::pair<int, int> set[] = {{-3, 0}, {0, 0}, {20, 20}, {21, 20}};
  for (const auto& [value, shown] : set) {
    form_.SpinEdit1->SetValue(value);
    EXPECT_EQ(form_.SpinEdit1->text(), QString::number(shown));
  }
  form_.SpinEdit1->SetValue(19);
  PressKey(form_.SpinEdit1, Qt::Key_Up);
  PressKey(form_.SpinEdit1, Qt::Key_Up);
  EXPECT_EQ(form_.TickStepValue(), 20);
  SetSpinText(form_.SpinEdit1, "");
  PressKey(form_.SpinEdit1, Qt::Key_Down);
  EXPECT_EQ(form_.TickStepValue(), 0);
  // 30 steps to 29 and is then limited to 20; limiting before the step would give 19.
  SetSpinText(form_.SpinEdit1, "30");
  form_.SpinEdit1->stepBy(-1);
  EXPECT_EQ(form_.TickStepValue(), 20);
}

TEST_F(OptionsWindowTest, TypedValueBeyondTheRangeIsCorrectedWhenFocusMovesToAnotherControl) {
  SetSpinText(form_.SpinEdit1, "25");
  // Focus lost because another window became active leaves the typed 25 alone; only a move within
  // the window corrects it.
  LoseFocus(form_.SpinEdit1, Qt::ActiveWindowFocusReason);
  EXPECT_EQ(form_.TickStepValue(), 25);
  LoseFocus(form_.SpinEdit1, Qt::TabFocusReason);
  EXPECT_EQ(form_.TickStepValue(), 20);
  SetSpinText(form_.SpinEdit1, "-4");
  LoseFocus(form_.SpinEdit1, Qt::MouseFocusReason);
  EXPECT_EQ(form_.TickStepValue(), 0);
  // An empty box stays empty when left, although it reads as 0.
  SetSpinText(form_.SpinEdit1, "");
  LoseFocus(form_.SpinEdit1, Qt::TabFocusReason);
  EXPECT_EQ(form_.SpinEdit1->text(), "");
}

TEST_F(OptionsWindowTest, OkBringsATypedTickStepIntoTheRange) {
  for (const auto& [typed, committed] : {std::pair{"-2", 0}, {"25", 20}, {"7", 7}}) {
    SetSpinText(form_.SpinEdit1, typed);
    // No focus loss comes first, so the handler itself has to commit the typed text.
    form_.Button1Click();
    EXPECT_EQ(form_.TickStepValue(), committed) << typed;
  }
}

TEST_F(OptionsWindowTest, OnlyNumberCharactersCanBeTyped) {
  SetSpinText(form_.SpinEdit1, "");
  // Characters are filtered one by one, not by whether the whole text is a number: "1-." gets
  // through, while the full-width digit does not.
  for (const char* key : {"1", "a", "-", "x", "１", "."})
    PressKey(form_.SpinEdit1, 0, QString::fromUtf8(key));
  EXPECT_EQ(form_.SpinEdit1->text(), "1-.");
}

}  // namespace
}  // namespace varnoka
