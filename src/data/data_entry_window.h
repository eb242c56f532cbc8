#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/window.h"

namespace varnoka {

// The data-entry window: the pupil types values, one per line, and saves them as a data file.
class TForm5 : public SecondaryWindow {
 public:
  TForm5();

  void Button1Click();
  void Button2Click();
  void Button3Click();

  // Controls, as designed.
  QPlainTextEdit* Memo1;
  QPushButton* Button1;
  QPlainTextEdit* Memo2;
  QPushButton* Button2;
  QPushButton* Button3;

 private:
  void CreateControls();
  void ConnectCommands();

  // The save dialog offers the file name last confirmed in it.
  QString save_dialog_file_name_;
};

}  // namespace varnoka
