#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "platform/window.h"

namespace varnoka {

// The data-entry window: the pupil types values, one per line, and saves them as a data file.
class DataEntryWindow : public SecondaryWindow {
 public:
  DataEntryWindow();

  // Saves the text and hides the window; the window stays when the save is cancelled or fails.
  void SaveData();
  void Cancel();
  void ShowSpreadsheetHint();

  // Whether the window may close with the program: asks first when it holds text typed since the
  // last save, and saves it when the pupil says so. False when the pupil cancels or the save fails.
  bool MayClose();

  // Controls.
  QPlainTextEdit* data_memo_;
  QPushButton* save_button_;
  QPlainTextEdit* instructions_memo_;
  QPushButton* cancel_button_;
  QPushButton* spreadsheet_hint_button_;

 private:
  void CreateControls();
  void ConnectCommands();

  // Saves the text unless the pupil goes back or cancels; true once it is saved. A failed write raises.
  bool Save();
  // When lines will not load, asks whether to save the text as it is.
  bool MaySaveAsTyped(const std::string& text);

  // Text typed or pasted since the last save.
  bool unsaved_ = false;

  // The save dialog offers the file name last confirmed in it.
  QString save_dialog_file_name_;
};

}  // namespace varnoka
