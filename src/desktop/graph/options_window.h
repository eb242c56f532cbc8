#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/lesson/lesson_session.h"
#include "desktop/widgets/spin_edit.h"
#include "desktop/widgets/window.h"

namespace varnoka {

// What the options dialog chooses: the table's columns with the relative form, the units of both axes
// and the tick step of the frequency axis.
struct OptionsChoices {
  TableColumns columns{};
  std::string x_unit{};
  std::string y_unit{};
  std::int32_t tick_step = 5;
  friend bool operator==(const OptionsChoices&, const OptionsChoices&) = default;
};
OptionsChoices OptionsChoicesOf(const LessonInputs& inputs);
// The inputs with the dialog's choices in place of theirs.
LessonInputs WithOptions(LessonInputs inputs, const OptionsChoices& choices);

// The options dialog of the graphs and the table. It shows the lesson's choices and hands what the
// pupil chose in it to the accept handler at OK; Cancel puts back the lesson's choices. Every control
// has an object name: its member's name without the trailing underscore ("tick_step_spin").
class OptionsDialog : public SecondaryWindow {
 public:
  OptionsDialog();

  // The lesson's choices in the controls. While they are those shown before, what the pupil typed in
  // the dialog since stays.
  void Show(const LessonInputs& inputs);
  OptionsChoices Choices() const;

  // Runs after OK, once the dialog is hidden, with the choices made.
  void SetAcceptHandler(std::function<void(const OptionsChoices&)> handler) {
    accept_handler_ = std::move(handler);
  }
  // OK: a tick step typed beyond its range is brought into it first.
  void Accept();
  void Cancel();

 private:
  void CreateControls();
  void CreateColumnControls();
  void NameControls();
  void ShowChoices(const OptionsChoices& choices);

  QLabel* title_label_;
  QLabel* tick_step_label_;
  QLabel* x_unit_label_;
  QLabel* y_unit_label_;
  SpinEdit* tick_step_spin_;
  QLineEdit* x_unit_edit_;
  QLineEdit* y_unit_edit_;
  QGroupBox* columns_group_;
  QCheckBox* class_mark_check_;
  QCheckBox* relative_check_;
  QCheckBox* cumulative_check_;
  QCheckBox* cumulative_relative_check_;
  QLabel* relative_form_label_;
  QComboBox* relative_form_combo_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;

  // The lesson's choices as last shown, which Cancel puts back.
  OptionsChoices shown_;
  std::function<void(const OptionsChoices&)> accept_handler_;
};

}  // namespace varnoka
