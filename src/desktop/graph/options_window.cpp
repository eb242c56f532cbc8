#include "desktop/graph/options_window.h"

#include <QEvent>

#include "desktop/widgets/command.h"
#include "desktop/widgets/controls.h"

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
    : SecondaryWindow(QStringLiteral("ヒストグラムのオプション"), {178, 167}, {319, 326}) {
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
  CreateColumnControls();
  ok_button_ = MakeButton(this, QStringLiteral("OK"), {56, 248, 73, 25});
  cancel_button_ = MakeButton(this, QStringLiteral("キャンセル"), {168, 248, 81, 25});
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
  for (std::size_t i = 1; i < std::size(tab_order); ++i) setTabOrder(tab_order[i - 1], tab_order[i]);
}

// The frequency table's optional columns, in their order in the table, and the form of the relative
// frequencies (percent as before, or decimals as textbooks write them).
void OptionsDialog::CreateColumnControls() {
  columns_group_ = new QGroupBox(QStringLiteral("度数分布表の列"), this);
  columns_group_->setGeometry(24, 124, 265, 112);
  class_mark_check_ = MakeCheckBox(columns_group_, QStringLiteral("階級値"), {12, 22, 110, 18});
  relative_check_ = MakeCheckBox(columns_group_, QStringLiteral("相対度数"), {132, 22, 120, 18});
  cumulative_check_ = MakeCheckBox(columns_group_, QStringLiteral("累積度数"), {12, 46, 110, 18});
  cumulative_relative_check_ =
      MakeCheckBox(columns_group_, QStringLiteral("累積相対度数"), {132, 46, 120, 18});
  relative_form_label_ = MakeLabel(columns_group_, QStringLiteral("相対度数の表し方"), {12, 78, 100, 18});
  relative_form_combo_ = new QComboBox(columns_group_);
  relative_form_combo_->addItems(
      {QStringLiteral("百分率(%)"), QStringLiteral("小数第2位まで"), QStringLiteral("小数第3位まで")});
  relative_form_combo_->setGeometry(120, 74, 133, 24);
}

TableColumns OptionsDialog::ColumnsChosen() const {
  return {.class_mark = class_mark_check_->isChecked(),
          .relative = relative_check_->isChecked(),
          .cumulative = cumulative_check_->isChecked(),
          .cumulative_relative = cumulative_relative_check_->isChecked(),
          .relative_form = static_cast<RelativeForm>(relative_form_combo_->currentIndex())};
}

void OptionsDialog::ShowColumns(const TableColumns& columns) {
  class_mark_check_->setChecked(columns.class_mark);
  relative_check_->setChecked(columns.relative);
  cumulative_check_->setChecked(columns.cumulative);
  cumulative_relative_check_->setChecked(columns.cumulative_relative);
  relative_form_combo_->setCurrentIndex(static_cast<int>(columns.relative_form));
}

std::string OptionsDialog::XUnitText() const { return TextOf(x_unit_edit_); }

std::string OptionsDialog::YUnitText() const { return TextOf(y_unit_edit_); }

bool OptionsDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) SaveValuesForCancel();
  return SecondaryWindow::event(event);
}

void OptionsDialog::SaveValuesForCancel() {
  saved_tick_step_ = tick_step_spin_->Value();
  saved_x_unit_ = x_unit_edit_->text();
  saved_y_unit_ = y_unit_edit_->text();
  saved_columns_ = ColumnsChosen();
}

// The tick step typed beyond its range is brought into it before the graph reads it.
void OptionsDialog::Accept() {
  tick_step_spin_->CommitRange();
  hide();
  if (accept_handler_) accept_handler_();
}

void OptionsDialog::Cancel() {
  tick_step_spin_->SetValue(saved_tick_step_);
  x_unit_edit_->setText(saved_x_unit_);
  y_unit_edit_->setText(saved_y_unit_);
  ShowColumns(saved_columns_);
  hide();
}

}  // namespace varnoka
