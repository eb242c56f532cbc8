#include <QApplication>
#include <gtest/gtest.h>

// Every test runs inside one QApplication so that windows and controls can be created headlessly.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
