#include <gtest/gtest.h>

#include <QApplication>

#include "platform/controls.h"

// Every test runs inside one QApplication so that windows and controls can be created headlessly
// (offscreen unless a platform is chosen), with the Windows font faces mapped to installed faces as
// the program does at start.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  varnoka::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
