#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/window.h"

namespace varnoka {

// The data-entry window: the pupil types values, one per line, and saves them as a data file.
class DataEntryWindow : public SecondaryWindow {
 public:
  DataEntryWindow();

  void SaveData();
  void Cancel();
  void ShowSpreadsheetHint();

  // Controls.
  QPlainTextEdit* data_memo_;
  QPushButton* save_button_;
  QPlainTextEdit* instructions_memo_;
  QPushButton* cancel_button_;
  QPushButton* spreadsheet_hint_button_;

 private:
  void CreateControls();
  void ConnectCommands();

  // The save dialog offers the file name last confirmed in it.
  QString save_dialog_file_name_;
};

}  // namespace varnoka
