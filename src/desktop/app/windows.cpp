/*
 * Owns the program's windows and ties their start and end together. The main window is built in
 * the constructor; the others are made on first request and then kept, so references to them stay
 * valid while this object lives. Saved choices are restored before the main window shows, then
 * written at each reported change and at the end.
 */
#include "desktop/app/windows.h"

#include <QApplication>
#include <QFileInfo>

#include "desktop/app/guide_window.h"
#include "desktop/app/main_window.h"
#include "desktop/app/saved_choices.h"
#include "desktop/app/step_menu_window.h"
#include "desktop/data/data_entry_window.h"
#include "desktop/graph/options_window.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/window.h"

namespace varnoka {

namespace {

// The Japanese fonts the windows name must stand for installed ones before the first control asks
// for its font: the window font merges no fallback fonts.
std::unique_ptr<MainWindow> MakeMainWindow(Windows& windows) {
  InstallProgramFonts();
  return std::make_unique<MainWindow>(windows);
}

}  // namespace

// The main window receives this object while main_window_ is still empty, so its constructor must
// not use Main().
Windows::Windows() : main_window_(MakeMainWindow(*this)) {}

bool Windows::MayEnd() { return !data_entry_ || data_entry_->MayClose(); }

void Windows::ShowAtStartUp() {
  QApplication::setQuitOnLastWindowClosed(false);
  RestoreSavedChoices(*this);
  // Connected after the restore, so that restoring cannot set off a save of half-restored choices.
  main_window_->OnKeptStateChanged([this] { SaveChoices(*this); });
  main_window_->show();
}

void Windows::End() {
  SaveChoices(*this);
  QApplication::quit();
}

void Windows::LoadAtStartUp(const QString& path) {
  const QString full_path = QFileInfo(path).absoluteFilePath();  // the file name box's tip shows full paths
  RunCommand(main_window_.get(), [this, &full_path] { main_window_->LoadFileAt(full_path); });
}

// Defined here because unique_ptr needs the window types complete to delete them.
Windows::~Windows() = default;

StepMenuWindow& Windows::StepMenu() {
  if (!step_menu_) step_menu_ = std::make_unique<StepMenuWindow>(*this);
  return *step_menu_;
}

GuideWindow& Windows::Guide() {
  if (!guide_) guide_ = std::make_unique<GuideWindow>();
  return *guide_;
}

DataEntryWindow& Windows::DataEntry() {
  if (!data_entry_) data_entry_ = std::make_unique<DataEntryWindow>();
  return *data_entry_;
}

OptionsDialog& Windows::Options() {
  if (!options_) {
    options_ = std::make_unique<OptionsDialog>();
    // Runs once, when the dialog is made; later calls return it as it stands.
    options_->Show(main_window_->Document().Inputs());
    options_->SetAcceptHandler([this](const OptionsChoices& choices) {
      RunCommand(main_window_.get(), [&] { main_window_->ApplyOptions(choices); });
    });
  }
  return *options_;
}

}  // namespace varnoka
