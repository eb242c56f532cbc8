#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "desktop/widgets/window.h"

// Every test runs inside one QApplication so that windows and controls can be created headlessly
// (offscreen unless a platform is chosen), with the fonts installed as the program installs them.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // settings go to a test folder, not the user's
  // Settings are written as they change: each test program keeps its own, so that programs run side
  // by side never read each other's.
  const QTemporaryDir settings_folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder.path());
  varnoka::InstallProgramFonts();
  return RUN_ALL_TESTS();
}
