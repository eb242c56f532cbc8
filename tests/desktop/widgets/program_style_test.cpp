#include "desktop/widgets/program_style.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>

namespace varnoka {
namespace {

class FocusRingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UseProgramStyle(*qApp); }

  // Shows the window and waits until it has the keyboard.
  static void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  static QFocusFrame* Ring(const QWidget& window) { return window.findChild<QFocusFrame*>(); }
};

// The ring follows the focus into a print preview's zoom box; closing the preview, by Esc or by its
// close box, destroys the toolbar the box is in, and the ring must not be left following it.
TEST_F(FocusRingTest, ClosingAPrintPreviewWhoseZoomBoxHadTheFocusEndsCleanly) {
  QWidget owner;
  Activate(owner);
  QPrinter printer;
  for (const bool by_escape : {true, false, true, false}) {
    auto preview = std::make_unique<QPrintPreviewDialog>(&printer, &owner);
    Activate(*preview);
    QLineEdit* zoom = preview->findChild<QComboBox*>()->lineEdit();
    ASSERT_NE(zoom, nullptr);
    zoom->setFocus();
    QApplication::processEvents();
    ASSERT_NE(Ring(*preview), nullptr) << "the ring is on the zoom box";
    if (by_escape)
      QTest::keyClick(zoom, Qt::Key_Escape);
    else
      preview->close();
    QApplication::processEvents();
    preview.reset();
    QApplication::processEvents();
  }
  // The ring still follows the focus afterwards.
  QLineEdit box(&owner);
  box.show();
  Activate(owner);
  box.setFocus();
  QApplication::processEvents();
  ASSERT_NE(Ring(owner), nullptr);
  EXPECT_TRUE(Ring(owner)->isVisible());
}

}  // namespace
}  // namespace varnoka
