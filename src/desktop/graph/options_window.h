#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <string>

#include "desktop/widgets/spin_edit.h"
#include "desktop/widgets/window.h"
#include "core/stats/frequency_table.h"

namespace varnoka {

// The options dialog of the graphs and the table: tick step of the frequency axis, the units of both
// axes and the columns of the frequency table. The graph build and the frequency table read its
// controls every time they run; OK brings the tick step into its range and hides it, Cancel puts
// back the values the controls had when the dialog last became the active window.
class OptionsDialog : public SecondaryWindow {
 public:
  OptionsDialog();

  void SaveValuesForCancel();
  void Accept();

  // Runs after OK, once the dialog is hidden: the main window builds its graph again.
  void SetAcceptHandler(std::function<void()> handler) { accept_handler_ = std::move(handler); }
  void Cancel();

  // What the graph build and the frequency table read.
  std::int32_t TickStepValue() const { return tick_step_spin_->Value(); }
  std::string XUnitText() const;
  std::string YUnitText() const;
  TableColumns ColumnsChosen() const;
  void ShowColumns(const TableColumns& columns);

  // Controls.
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

  // The values captured at the last activation, for Cancel.
  std::int32_t saved_tick_step_ = 0;
  QString saved_x_unit_;
  QString saved_y_unit_;
  TableColumns saved_columns_;

 protected:
  bool event(QEvent* event) override;

 private:
  void CreateControls();
  void CreateColumnControls();

  std::function<void()> accept_handler_;
};

}  // namespace varnoka
