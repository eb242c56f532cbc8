#pragma once

#include <QString>
#include <memory>

namespace varnoka {

class StepMenuWindow;
class MainWindow;
class GuideWindow;
class DataEntryWindow;
class OptionsDialog;

// The program's windows, one instance each, living for the whole run. The main window is made at
// start-up; each other window when it is first needed, so that start-up shows the main window soon.
class Windows {
 public:
  Windows();
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  // Keeps the application running while every window is hidden and shows the main window with the
  // place, size and choices of the last run, which are kept on disk from now on as they change.
  void ShowAtStartUp();
  // Loads the data file named on the command line, as the load command does, or opens the lesson file.
  void LoadAtStartUp(const QString& path);

  // Whether the program may end now: false when the pupil keeps typed data that is not saved.
  bool MayEnd();
  // Ends the program, keeping the choices for the next run.
  void End();

  MainWindow& Main() { return *main_window_; }
  StepMenuWindow& StepMenu();
  GuideWindow& Guide();
  DataEntryWindow& DataEntry();
  OptionsDialog& Options();

  // Whether the options dialog has been made: it shows the lesson's choices from then on.
  bool HasOptions() const { return options_ != nullptr; }

 private:
  std::unique_ptr<MainWindow> main_window_;
  std::unique_ptr<StepMenuWindow> step_menu_;
  std::unique_ptr<GuideWindow> guide_;
  std::unique_ptr<DataEntryWindow> data_entry_;
  std::unique_ptr<OptionsDialog> options_;
};

}  // namespace varnoka
