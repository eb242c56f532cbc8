#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"

namespace varnoka {
namespace {

// Started as `varnoka` starts them, with nothing set up before the windows are made: every control
// of the main window has a font that holds Japanese characters (the window font takes none from
// other fonts, so a Japanese face must stand behind the name it asks for).
TEST(WindowStartTest, EveryControlShowsJapanese) {
  Windows windows;
  windows.ShowAtStartUp();
  const QList<QWidget*> controls = windows.Main().findChildren<QWidget*>();
  ASSERT_FALSE(controls.isEmpty());
  for (const QWidget* control : controls)
    EXPECT_TRUE(QFontMetrics(control->font()).inFontUcs4(U'度')) << control->metaObject()->className();
}

}  // namespace
}  // namespace varnoka

// Unlike the other tests, no font is set up before the test: this one checks that the windows do it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
