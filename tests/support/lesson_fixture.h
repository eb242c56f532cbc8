#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "support/scripted_dialogs.h"
#include "support/window_controls.h"

namespace varnoka {

// The program's windows, the main one shown, with scripted dialogs and a temporary folder for data files.
class LessonFixture : public ::testing::Test {
 protected:
  LessonFixture();

  MainWindow& window() { return windows_.Main(); }

  // Writes `bytes` to a file of the temporary folder and returns its full path.
  QString WriteFile(const QString& name, const std::string& bytes);

  // Loads the file through the load command, as the pupil would by choosing it in the open dialog.
  void Load(const QString& path);
  // Writes the bytes to a data file and loads it.
  void LoadData(const std::string& bytes);

  // Runs a command as a click does: an error it raises is shown in the standard error box.
  void Click(void (MainWindow::*handler)());

  // The texts of the messages shown so far.
  std::vector<QString> MessageTexts() const;

  ScriptedDialogs dialogs_;
  QTemporaryDir folder_;
  Windows windows_;
};

}  // namespace varnoka
