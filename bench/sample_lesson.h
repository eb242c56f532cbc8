#pragma once

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "data_files.h"
#include "open_dialog_answer.h"
#include "desktop/widgets/controls.h"

namespace varnoka {

// The program's windows with a sample data file of `count` values offered to the load.
struct SampleLesson {
  explicit SampleLesson(int count) : dialogs(QString::fromStdString(WriteSampleDataFile(count))) {}

  OpenDialogAnswer dialogs;
  Windows windows;
  MainWindow& window = windows.Main();
};

}  // namespace varnoka
