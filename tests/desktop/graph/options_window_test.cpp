/*
 * Checks how an options dialog takes over a lesson's choices, lets them be edited and hands them
 * on or drops them. Choices go in through Show, change in the controls, and come out through
 * Choices or the handler that Accept calls. Focus and key events are sent straight to the
 * controls, so the checks need no real keyboard input. The tick step's typed text is read as it
 * stands and comes into range only at a later step: stepping, focus moving to another control, or
 * Accept.
 */
#include "desktop/graph/options_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "desktop/widgets/controls.h"

namespace varnoka {
namespace {

// sendEvent delivers before it returns and leaves ownership with the caller, so a stack event is
// enough and its effect can be checked on the next line.
void LoseFocus(QWidget* control, Qt::FocusReason reason) {
  QFocusEvent out(QEvent::FocusOut, reason);
  QCoreApplication::sendEvent(control, &out);
}

void PressKey(QWidget* control, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(control, &press);
}

// Writes into the inner line edit and so goes round SetValue's clamping, which lets a test put in
// text such as "25" or "". The spin must have a QLineEdit child, as findChild gives null
// otherwise.
void SetSpinText(SpinEdit* spin, const QString& text) { spin->findChild<QLineEdit*>()->setText(text); }

class OptionsWindowTest : public testing::Test {
 protected:
  SpinEdit& Spin() { return Control<SpinEdit>(dialog_, "tick_step_spin"); }
  QLineEdit& Edit(const char* name) { return Control<QLineEdit>(dialog_, name); }

  // Built anew for each test, so no choices carry over; as a widget it needs a QApplication to
  // exist first.
  OptionsDialog dialog_;
};

TEST_F(OptionsWindowTest, StartsWithTheChoicesOfANewLesson) {
  EXPECT_EQ(dialog_.windowTitle(), "ヒストグラムのオプション");
  EXPECT_EQ(dialog_.Choices(), OptionsChoicesOf(LessonInputs{}));
  EXPECT_EQ(dialog_.Choices().tick_step, 5);
  EXPECT_FALSE(dialog_.isVisible());
}

// The dialog shows the lesson's choices: what the pupil typed stays while the lesson's are unchanged,
// other choices of the lesson replace it, and Cancel puts back the lesson's.
TEST_F(OptionsWindowTest, ShowsTheLessonsChoicesAndCancelPutsThemBack) {
  LessonInputs lesson;
  lesson.x_unit = "cm";
  lesson.tick_step = 8;
  lesson.columns.cumulative = true;
  dialog_.Show(lesson);
  EXPECT_EQ(dialog_.Choices(), OptionsChoicesOf(lesson));
  dialog_.show();
  Spin().SetValue(3);
  Edit("x_unit_edit").setText("kg");
  dialog_.Show(lesson);
  EXPECT_EQ(dialog_.Choices().tick_step, 3);
  EXPECT_EQ(dialog_.Choices().x_unit, "kg");
  dialog_.Cancel();
  EXPECT_EQ(dialog_.Choices(), OptionsChoicesOf(lesson));
  EXPECT_FALSE(dialog_.isVisible());

  // One changed choice replaces the whole set: the new y_unit also turns the 3 typed here back
  // into the lesson's 8.
  Spin().SetValue(3);
  lesson.y_unit = "人";
  dialog_.Show(lesson);
  EXPECT_EQ(dialog_.Choices(), OptionsChoicesOf(lesson));
}

TEST_F(OptionsWindowTest, OkHidesAndHandsOverTheChoices) {
  std::optional<OptionsChoices> accepted;
  // The handler refers to a local that dies before dialog_ does, so Accept must not run after this
  // body.
  dialog_.SetAcceptHandler([&](const OptionsChoices& choices) { accepted = choices; });
  dialog_.show();
  Spin().SetValue(3);
  Edit("y_unit_edit").setText("人");
  Control<QCheckBox>(dialog_, "class_mark_check").setChecked(true);
  dialog_.Accept();
  EXPECT_FALSE(dialog_.isVisible());
  ASSERT_TRUE(accepted);
  EXPECT_EQ(*accepted, dialog_.Choices());
  EXPECT_EQ(accepted->tick_step, 3);
  EXPECT_EQ(accepted->y_unit, "人");
  EXPECT_TRUE(accepted->columns.class_mark);
}

TEST_F(OptionsWindowTest, EnterAndEscapePressNoButton) {
  dialog_.show();
  // A button press would hide the dialog, so staying visible is the sign that neither key reached
  // one. Qt passes a key that a control ignores on to its parent, so the dialog's own handling is
  // covered too.
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{&Edit("x_unit_edit"), &Control<QPushButton>(dialog_, "ok_button"),
                                         &Control<QPushButton>(dialog_, "cancel_button")}) {
      PressKey(control, key);
      EXPECT_TRUE(dialog_.isVisible()) << key;
    }
  }
  dialog_.hide();
}

TEST_F(OptionsWindowTest, SpinTextThatIsNoWholeNumberReadsAsZero) {
  // 25 and -3 lie outside 1 to 20 yet are read unchanged: Value does not clamp.
  const std::pair<QString, int> cases[] = {{"", 0},    {"-", 0},   {"+", 0},  {"2.5", 0},
                                           {"12", 12}, {"25", 25}, {"-3", -3}};
  for (const auto& [text, value] : cases) {
    SetSpinText(&Spin(), text);
    EXPECT_EQ(Spin().Value(), value) << text.toStdString();
  }
}

// The tick step is a whole number from 1 to 20.
TEST_F(OptionsWindowTest, SpinValueIsBroughtIntoRangeBySettingAndStepping) {
  const std::pair<int, int> set[] = {{-3, 1}, {0, 1}, {1, 1}, {20, 20}, {21, 20}};
  for (const auto& [value, shown] : set) {
    Spin().SetValue(value);
    EXPECT_EQ(Spin().text(), QString::number(shown));
  }
  Spin().SetValue(19);
  PressKey(&Spin(), Qt::Key_Up);
  PressKey(&Spin(), Qt::Key_Up);
  EXPECT_EQ(Spin().Value(), 20);
  SetSpinText(&Spin(), "");
  PressKey(&Spin(), Qt::Key_Down);
  EXPECT_EQ(Spin().Value(), 1);
  // The step is taken from the raw text before clamping: 30 - 1 = 29, brought to 20. Clamping
  // first would give 19.
  SetSpinText(&Spin(), "30");
  Spin().stepBy(-1);
  EXPECT_EQ(Spin().Value(), 20);
}

TEST_F(OptionsWindowTest, TypedValueBeyondTheRangeIsCorrectedWhenFocusMovesToAnotherControl) {
  SetSpinText(&Spin(), "25");
  // Switching to another window leaves the typed 25 alone; only moving on within the dialog, here
  // by Tab, corrects it.
  LoseFocus(&Spin(), Qt::ActiveWindowFocusReason);
  EXPECT_EQ(Spin().Value(), 25);
  LoseFocus(&Spin(), Qt::TabFocusReason);
  EXPECT_EQ(Spin().Value(), 20);
  for (const char* below : {"-4", "0", ""}) {
    SetSpinText(&Spin(), below);
    LoseFocus(&Spin(), Qt::MouseFocusReason);
    EXPECT_EQ(Spin().text(), "1") << below;
  }
}

TEST_F(OptionsWindowTest, OkBringsATypedTickStepIntoTheRange) {
  // No focus event is sent, so Accept itself has to correct the text.
  for (const auto& [typed, committed] : {std::pair{"-2", 1}, {"25", 20}, {"7", 7}}) {
    SetSpinText(&Spin(), typed);
    dialog_.Accept();
    EXPECT_EQ(dialog_.Choices().tick_step, committed) << typed;
  }
}

// Full-width digits (the IME's 全角 mode) are number characters too, and read as their value.
TEST_F(OptionsWindowTest, OnlyNumberCharactersCanBeTyped) {
  SetSpinText(&Spin(), "");
  // Key code 0 leaves the text alone to identify each key. The filter judges single characters,
  // not the whole, so "1-１." stands though it is no number.
  for (const char* key : {"1", "a", "-", "x", "１", ".", "あ"}) PressKey(&Spin(), 0, QString::fromUtf8(key));
  EXPECT_EQ(Spin().text(), "1-１.");
  SetSpinText(&Spin(), "１２");
  EXPECT_EQ(Spin().Value(), 12);
}

}  // namespace
}  // namespace varnoka
