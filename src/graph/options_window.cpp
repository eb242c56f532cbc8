/*
 * Builds the options dialog and gives its edits an OK and Cancel outcome. The controls themselves
 * hold the current values, so readers see edits at once, even before OK. Each activation of the
 * window takes a snapshot of them; Cancel writes that snapshot back, while OK keeps the edits and
 * calls accept_handler_ if one is set.
 */
#include "graph/options_window.h"

#include <QEvent>

#include "platform/command.h"
#include "platform/controls.h"

namespace varnoka {
namespace {

constexpr int kTitleFontPixels = 19;
constexpr int kCaptionFontPixels = 13;

// A label that sizes itself to its caption.
QLabel* MakeCaption(QWidget* parent, const QString& caption, QPoint position, int font_pixels) {
  QLabel* label = MakeLabel(parent, caption, {position, QSize()}, font_pixels);
  label->adjustSize();
  return label;
}

}  // namespace

OptionsDialog::OptionsDialog()
    : SecondaryWindow(QStringLiteral("ヒストグラムのオプション"), {178, 167}, {319, 206}) {
  // The controls must exist before the connections below, which use the button pointers.
  CreateControls();
  OnClick(ok_button_, this, [this] { Accept(); });
  OnClick(cancel_button_, this, [this] { Cancel(); });
}

void OptionsDialog::CreateControls() {
  title_label_ = MakeCaption(this, QStringLiteral("ヒストグラムのオプション"), {56, 8}, kTitleFontPixels);
  tick_step_label_ = MakeCaption(this, QStringLiteral("Y軸の刻み幅"), {56, 51}, kCaptionFontPixels);
  x_unit_label_ = MakeCaption(this, QStringLiteral("X軸の単位"), {56, 75}, kCaptionFontPixels);
  y_unit_label_ = MakeCaption(this, QStringLiteral("Ｙ軸の単位"), {56, 99}, kCaptionFontPixels);
  tick_step_spin_ = new SpinEdit(this, 0, 20, 5);
  tick_step_spin_->setGeometry(144, 48, 57, 21);
  x_unit_edit_ = MakeEdit(this, {}, {144, 72, 57, 20});
  y_unit_edit_ = MakeEdit(this, {}, {144, 96, 57, 20});
  ok_button_ = MakeButton(this, QStringLiteral("OK"), {56, 128, 73, 25});
  cancel_button_ = MakeButton(this, QStringLiteral("キャンセル"), {168, 128, 81, 25});
  // Each call places its second widget right after its first, so the chain has to be built from
  // front to back.
  setTabOrder(tick_step_spin_, x_unit_edit_);
  setTabOrder(x_unit_edit_, y_unit_edit_);
  setTabOrder(y_unit_edit_, ok_button_);
  setTabOrder(ok_button_, cancel_button_);
}

std::string OptionsDialog::XUnitText() const { return TextOf(x_unit_edit_); }

std::string OptionsDialog::YUnitText() const { return TextOf(y_unit_edit_); }

bool OptionsDialog::event(QEvent* event) {
  // Coming back from another window also counts as activation: edits made before the switch join
  // the snapshot, and Cancel no longer undoes them.
  if (event->type() == QEvent::WindowActivate) SaveValuesForCancel();
  return SecondaryWindow::event(event);
}

void OptionsDialog::SaveValuesForCancel() {
  saved_tick_step_ = tick_step_spin_->Value();
  saved_x_unit_ = x_unit_edit_->text();
  saved_y_unit_ = y_unit_edit_->text();
}

// The tick step typed beyond its range is brought into it before the graph reads it.
void OptionsDialog::Accept() {
  tick_step_spin_->CommitRange();
  hide();
  // Runs last, so the handler reads the tick step already in range, and an error it throws reaches
  // RunCommand with the dialog hidden.
  if (accept_handler_) accept_handler_();
}

void OptionsDialog::Cancel() {
  tick_step_spin_->SetValue(saved_tick_step_);
  x_unit_edit_->setText(saved_x_unit_);
  y_unit_edit_->setText(saved_y_unit_);
  hide();
}

}  // namespace varnoka
