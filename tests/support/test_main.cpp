#include <QApplication>
#include <gtest/gtest.h>

// Every test runs inside one QApplication so that windows and controls can be created headlessly;
// without a platform chosen, the offscreen one is used.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
