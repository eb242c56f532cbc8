/*
 * Builds the options dialog and carries its choices between the lesson's inputs and the controls.
 * Show() records the lesson's choices in shown_ and fills the controls from them; Accept() reads
 * the controls back and hands the result to the handler; Cancel() refills the controls from
 * shown_. Accept() leaves shown_ alone: it changes only when Show() receives different choices.
 */
#include "desktop/graph/options_window.h"

#include "core/lesson/lesson.h"
#include "core/lesson/shown_texts.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/controls.h"

namespace varnoka {
namespace {

constexpr int kTitleFontPixels = 19;
constexpr int kCaptionFontPixels = 13;

// A label that sizes itself to its caption.
QLabel* MakeCaption(QWidget* parent, const QString& caption, QPoint position, int font_pixels) {
  QLabel* label = MakeLabel(parent, caption, {position, QSize()}, font_pixels);
  // The rectangle above has a position but no size, so the label has to be measured once its text
  // and font are set.
  label->adjustSize();
  return label;
}

}  // namespace

// The counterpart of WithOptions. A new field of OptionsChoices has to be added to both, and to
// Choices() and ShowChoices(), or it is lost on the way through the dialog.
OptionsChoices OptionsChoicesOf(const LessonInputs& inputs) {
  return {.columns = inputs.columns,
          .x_unit = inputs.x_unit,
          .y_unit = inputs.y_unit,
          .tick_step = inputs.tick_step};
}

// Works on its own copy of the inputs, so the caller's stay unchanged and everything the dialog
// does not cover passes through.
LessonInputs WithOptions(LessonInputs inputs, const OptionsChoices& choices) {
  inputs.columns = choices.columns;
  inputs.x_unit = choices.x_unit;
  inputs.y_unit = choices.y_unit;
  inputs.tick_step = choices.tick_step;
  return inputs;
}

OptionsDialog::OptionsDialog()
    : SecondaryWindow(QStringLiteral("ヒストグラムのオプション"), {178, 167}, {319, 326}) {
  // The controls come first: naming them and connecting the buttons both use the pointers set
  // here.
  CreateControls();
  NameControls();
  OnClick(ok_button_, this, [this] { Accept(); });
  OnClick(cancel_button_, this, [this] { Cancel(); });
}

void OptionsDialog::CreateControls() {
  title_label_ = MakeCaption(this, QStringLiteral("ヒストグラムのオプション"), {56, 8}, kTitleFontPixels);
  tick_step_label_ = MakeCaption(this, QStringLiteral("Y軸の刻み幅"), {56, 51}, kCaptionFontPixels);
  x_unit_label_ = MakeCaption(this, QStringLiteral("X軸の単位"), {56, 75}, kCaptionFontPixels);
  y_unit_label_ = MakeCaption(this, QStringLiteral("Ｙ軸の単位"), {56, 99}, kCaptionFontPixels);
  // shown_ already holds its defaults here, so the spin starts at 5. It must start at that value,
  // because Show() returns early for choices equal to shown_ and would not correct it.
  tick_step_spin_ = new SpinEdit(this, kLeastTickStep, kGreatestTickStep, shown_.tick_step);
  tick_step_spin_->setGeometry(144, 48, 57, 21);
  x_unit_edit_ = MakeEdit(this, {}, {144, 72, 57, 20});
  y_unit_edit_ = MakeEdit(this, {}, {144, 96, 57, 20});
  CreateColumnControls();
  ok_button_ = MakeButton(this, QStringLiteral("OK"), {56, 248, 73, 25});
  cancel_button_ = MakeButton(this, QStringLiteral("キャンセル"), {168, 248, 81, 25});
  // The array copies the pointers, so it has to follow the creation of every control in it,
  // including those of CreateColumnControls().
  QWidget* const tab_order[] = {tick_step_spin_,
                                x_unit_edit_,
                                y_unit_edit_,
                                class_mark_check_,
                                relative_check_,
                                cumulative_check_,
                                cumulative_relative_check_,
                                relative_form_combo_,
                                ok_button_,
                                cancel_button_};
  // Qt links two controls at a time, so the chain is built from neighbouring pairs in order; ten
  // controls need nine links.
  for (std::size_t i = 1; i < std::size(tab_order); ++i) setTabOrder(tab_order[i - 1], tab_order[i]);
}

// The frequency table's optional columns, in their order in the table, and the form of the relative
// frequencies (percent as before, or decimals as textbooks write them).
void OptionsDialog::CreateColumnControls() {
  columns_group_ = new QGroupBox(QStringLiteral("度数分布表の列"), this);
  columns_group_->setGeometry(24, 124, 265, 112);
  // Positions in the group box count from its own corner: (12, 22) here is (36, 146) in the
  // window.
  class_mark_check_ = MakeCheckBox(columns_group_, QStringLiteral("階級値"), {12, 22, 110, 18});
  relative_check_ = MakeCheckBox(columns_group_, QStringLiteral("相対度数"), {132, 22, 120, 18});
  cumulative_check_ = MakeCheckBox(columns_group_, QStringLiteral("累積度数"), {12, 46, 110, 18});
  cumulative_relative_check_ =
      MakeCheckBox(columns_group_, QStringLiteral("累積相対度数"), {132, 46, 120, 18});
  relative_form_label_ = MakeLabel(columns_group_, QStringLiteral("相対度数の表し方"), {12, 78, 100, 18});
  relative_form_combo_ = new QComboBox(columns_group_);
  // The index in this list is cast to and from RelativeForm, so the names must come in the order
  // of that enumeration's values.
  for (const std::string& form : RelativeFormNames())
    relative_form_combo_->addItem(QString::fromStdString(form));
  relative_form_combo_->setGeometry(120, 74, 133, 24);
}

void OptionsDialog::NameControls() {
  const std::pair<QObject*, const char*> names[] = {{tick_step_spin_, "tick_step_spin"},
                                                    {x_unit_edit_, "x_unit_edit"},
                                                    {y_unit_edit_, "y_unit_edit"},
                                                    {class_mark_check_, "class_mark_check"},
                                                    {relative_check_, "relative_check"},
                                                    {cumulative_check_, "cumulative_check"},
                                                    {cumulative_relative_check_, "cumulative_relative_check"},
                                                    {relative_form_combo_, "relative_form_combo"},
                                                    {ok_button_, "ok_button"},
                                                    {cancel_button_, "cancel_button"}};
  for (const auto& [control, name] : names) control->setObjectName(name);
}

// Reads the controls as they stand, including changes not yet confirmed with OK.
OptionsChoices OptionsDialog::Choices() const {
  return {.columns = {.class_mark = class_mark_check_->isChecked(),
                      .relative = relative_check_->isChecked(),
                      .cumulative = cumulative_check_->isChecked(),
                      .cumulative_relative = cumulative_relative_check_->isChecked(),
                      .relative_form = static_cast<RelativeForm>(relative_form_combo_->currentIndex())},
          .x_unit = TextOf(x_unit_edit_),
          .y_unit = TextOf(y_unit_edit_),
          .tick_step = tick_step_spin_->Value()};
}

void OptionsDialog::Show(const LessonInputs& inputs) {
  const OptionsChoices lesson = OptionsChoicesOf(inputs);
  // Compares with the choices shown last, not with the controls. If 5 was shown and the pupil
  // typed 8, another Show() with 5 keeps the 8, while one with 10 overwrites every control, the
  // units and check boxes too.
  if (lesson == shown_) return;
  shown_ = lesson;
  ShowChoices(lesson);
}

// Fills the controls without touching shown_, so that both Show() and Cancel() can use it.
void OptionsDialog::ShowChoices(const OptionsChoices& choices) {
  const TableColumns& columns = choices.columns;
  class_mark_check_->setChecked(columns.class_mark);
  relative_check_->setChecked(columns.relative);
  cumulative_check_->setChecked(columns.cumulative);
  cumulative_relative_check_->setChecked(columns.cumulative_relative);
  relative_form_combo_->setCurrentIndex(static_cast<int>(columns.relative_form));
  SetText(x_unit_edit_, choices.x_unit);
  SetText(y_unit_edit_, choices.y_unit);
  tick_step_spin_->SetValue(choices.tick_step);
}

void OptionsDialog::Accept() {
  // Must come before Choices() reads the spin, or a number typed out of range would reach the
  // handler.
  tick_step_spin_->CommitRange();
  hide();
  // Hidden controls keep their values, so the choices can still be read here. Without a handler,
  // OK only hides the dialog.
  if (accept_handler_) accept_handler_(Choices());
}

void OptionsDialog::Cancel() {
  // The controls are put back now because the next Show() with unchanged choices returns early and
  // would leave the abandoned entries in place.
  ShowChoices(shown_);
  hide();
}

}  // namespace varnoka
