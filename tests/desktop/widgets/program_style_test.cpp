#include "desktop/widgets/program_style.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QMenu>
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

// In a zoomed menu with a shortcut, the widest item without one shows its whole caption: its row looks
// the same as in the menu made far wider, where nothing can be elided.
TEST(ProgramStyleTest, AMenuItemWithoutAShortcutShowsItsWholeCaption) {
  UseProgramStyle(*qApp);
  QMenu menu;
  QFont font = menu.font();
  font.setPixelSize(24);
  menu.setFont(font);
  menu.addAction(QStringLiteral("ヒストグラム(&H)"), QKeySequence::Print);
  QAction* long_item = menu.addAction(QStringLiteral("ワークシートにQRコードを付ける(&Q)"));
  long_item->setCheckable(true);
  menu.show();
  const QRect row = menu.actionGeometry(long_item);
  const QImage shown = menu.grab(row).toImage();
  menu.setMinimumWidth(menu.width() + 400);
  menu.adjustSize();
  EXPECT_EQ(menu.grab(QRect(row.topLeft(), QSize(row.width() - 30, row.height()))).toImage(),
            shown.copy(0, 0, row.width() - 30, row.height()));
}

}  // namespace
}  // namespace varnoka
