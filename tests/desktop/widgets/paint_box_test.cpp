/*
 * Checks that a PaintBox can be drawn on before its window is shown, and that its handler runs for
 * a paint event but not for drawing done outside one.
 */
#include "desktop/widgets/paint_box.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace varnoka {
namespace {

struct PaintBoxWindow {
  QWidget window;
  PaintBox* box = new PaintBox(&window);
  int paints = 0;

  PaintBoxWindow() {
    box->setGeometry(10, 10, 289, 225);
    box->SetPaintHandler([this] {
      ++paints;
      box->GetCanvas().DrawRect(0, 0, 289, 225);
      box->ShowDrawing();  // as a build run by the paint event does
    });
  }
};

TEST(PaintBoxTest, HiddenBoxDrawsOnASurfaceOfItsSize) {
  PaintBoxWindow hidden;
  hidden.box->GetCanvas().brush.SetColor(kRed);
  hidden.box->GetCanvas().FillRect(0, 0, 289, 225);
  ASSERT_EQ(hidden.box->Surface().size(), QSize(289, 225));
  // The last pixel of the box: the right and bottom edges given to FillRect are exclusive.
  EXPECT_EQ(hidden.box->Surface().pixel(288, 224), qRgb(255, 0, 0));
}

TEST(PaintBoxTest, PaintEventRunsTheHandlerOnceAndDrawingOutsideItRunsNone) {
  PaintBoxWindow shown;
  shown.window.show();
  // Several rounds, so that a repaint asked for by the handler's own ShowDrawing would also be
  // processed and counted.
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
  EXPECT_EQ(shown.paints, 1);
  EXPECT_EQ(shown.box->Surface().pixel(0, 0), qRgb(0, 0, 0));

  shown.box->GetCanvas().FillRect(0, 0, 10, 10);
  shown.box->ShowDrawing();
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
  EXPECT_EQ(shown.paints, 1);
}

}  // namespace
}  // namespace varnoka
