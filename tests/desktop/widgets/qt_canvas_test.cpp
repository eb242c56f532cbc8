#include "desktop/widgets/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "desktop/widgets/controls.h"
#include "desktop/widgets/paint_box.h"

namespace varnoka {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kSkyBlue = qRgb(166, 202, 240);
const QRgb kRed = qRgb(255, 0, 0);

class QtCanvasTest : public ::testing::Test {
 protected:
  QImage bitmap_ = MakeBitmap(40, 30);
  QtCanvas canvas_{&bitmap_};

  QRgb Pixel(int x, int y) const { return bitmap_.pixel(x, y); }
};

TEST_F(QtCanvasTest, RectangleOutlinesTheCoveredPixelsAndFillsTheInside) {
  canvas_.brush.SetColor(clSkyBlue);
  canvas_.Rectangle(2, 3, 10, 8);
  EXPECT_EQ(Pixel(2, 3), kBlack);
  EXPECT_EQ(Pixel(9, 7), kBlack);
  EXPECT_EQ(Pixel(5, 5), kSkyBlue);
  EXPECT_EQ(Pixel(10, 5), kWhite);
  EXPECT_EQ(Pixel(5, 8), kWhite);
}

TEST_F(QtCanvasTest, FillRectHasNoOutline) {
  canvas_.brush.SetColor(clSkyBlue);
  canvas_.FillRect(2, 3, 10, 8);
  EXPECT_EQ(Pixel(2, 3), kSkyBlue);
  EXPECT_EQ(Pixel(9, 7), kSkyBlue);
  EXPECT_EQ(Pixel(10, 7), kWhite);
}

TEST_F(QtCanvasTest, EllipseIsOutlinedAndFilledInsideItsBox) {
  canvas_.brush.SetColor(clSkyBlue);
  canvas_.Ellipse(1, 1, 12, 12);
  EXPECT_EQ(Pixel(1, 6), kBlack);
  EXPECT_EQ(Pixel(11, 6), kBlack);
  EXPECT_EQ(Pixel(12, 6), kWhite);
  EXPECT_EQ(Pixel(6, 6), kSkyBlue);
}

TEST_F(QtCanvasTest, LineToPaintsFromTheStartToBeforeTheEndInEveryDirection) {
  struct Line {
    QPoint from, to, last_painted;
  };
  for (const Line& line :
       {Line{{1, 1}, {10, 1}, {9, 1}}, Line{{10, 1}, {1, 1}, {2, 1}}, Line{{1, 2}, {1, 9}, {1, 8}},
        Line{{1, 9}, {1, 2}, {1, 3}}, Line{{3, 3}, {8, 8}, {7, 7}}, Line{{8, 8}, {3, 3}, {4, 4}}}) {
    bitmap_.fill(Qt::white);
    canvas_.MoveTo(line.from.x(), line.from.y());
    canvas_.LineTo(line.to.x(), line.to.y());
    EXPECT_EQ(Pixel(line.from.x(), line.from.y()), kBlack) << line.from.x() << "," << line.from.y();
    EXPECT_EQ(Pixel(line.last_painted.x(), line.last_painted.y()), kBlack);
    EXPECT_EQ(Pixel(line.to.x(), line.to.y()), kWhite) << line.to.x() << "," << line.to.y();
    EXPECT_EQ(canvas_.PenX(), line.to.x());
  }
}

TEST_F(QtCanvasTest, DottedLineAlternatesPenAndSolidBrushColour) {
  canvas_.pen = {clBlack, PenStyle::Dot};
  canvas_.brush.SetColor(clRed);
  canvas_.MoveTo(0, 1);
  canvas_.LineTo(6, 1);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(Pixel(x, 1), x % 2 ? kRed : kBlack) << x;
  EXPECT_EQ(Pixel(6, 1), kWhite);

  canvas_.brush.style = BrushStyle::Clear;
  canvas_.MoveTo(0, 2);
  canvas_.LineTo(6, 2);
  EXPECT_EQ(Pixel(0, 2), kBlack);
  EXPECT_EQ(Pixel(1, 2), kWhite);
}

TEST_F(QtCanvasTest, TextOutPaintsItsBackgroundBoxWhileTheBrushIsSolid) {
  canvas_.brush.SetColor(clRed);
  canvas_.TextOut(1, 2, "  ");
  const int width = canvas_.TextWidth("  ");
  const int height = canvas_.TextHeight("  ");
  EXPECT_EQ(Pixel(1, 2), kRed);
  EXPECT_EQ(Pixel(width, height + 1), kRed);
  EXPECT_EQ(Pixel(width + 1, 2), kWhite);
  EXPECT_EQ(Pixel(1, height + 2), kWhite);
}

TEST_F(QtCanvasTest, NoColourDrawsBlackLinesAndTexts) {
  canvas_.pen.color = clNone;
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(5, 0);
  EXPECT_EQ(Pixel(2, 0), kBlack);

  canvas_.font.color = clNone;
  canvas_.TextOut(0, 5, "平均値");
  int darkest = 255;
  for (int y = 5; y < 5 + canvas_.TextHeight("平均値"); ++y)
    for (int x = 0; x < canvas_.TextWidth("平均値"); ++x) darkest = std::min(darkest, qGray(Pixel(x, y)));
  EXPECT_LT(darkest, 40);
}

// On a bitmap of pixel ratio 2 the canvas draws in logical pixels: shapes and lines cover exactly
// the 2 × 2 device pixels of each logical pixel they cover at ratio 1.
TEST(QtCanvasAtPixelRatioTwoTest, ShapesCoverTheDevicePixelsOfTheirLogicalPixels) {
  const auto draw = [](Canvas& canvas) {
    canvas.brush.SetColor(clSkyBlue);
    canvas.Rectangle(2, 3, 10, 8);
    canvas.FillRect(12, 3, 15, 8);
    canvas.MoveTo(1, 10);
    canvas.LineTo(20, 10);
    canvas.LineTo(20, 25);
    canvas.LineTo(5, 25);
    canvas.pen = {clBlack, PenStyle::Dot};
    canvas.brush.SetColor(clRed);
    canvas.MoveTo(3, 20);
    canvas.LineTo(18, 20);
    canvas.LineTo(18, 12);
  };
  QImage single = MakeScaledBitmap({40, 30}, 1);
  QtCanvas single_canvas(&single);
  draw(single_canvas);
  QImage doubled = MakeScaledBitmap({40, 30}, 2);
  QtCanvas doubled_canvas(&doubled);
  draw(doubled_canvas);
  ASSERT_EQ(doubled.size(), QSize(80, 60));
  EXPECT_EQ(doubled, single.scaled(80, 60));
}

TEST_F(QtCanvasTest, DefaultFaceHasJapaneseGlyphsAndPointsFollowTheResolution) {
  EXPECT_EQ(QFontInfo(ToQFont(canvas_.font, bitmap_)).family(), "IPAPGothic");
  EXPECT_EQ(ToQFont(canvas_.font, bitmap_).pixelSize(), 12);  // 9 points at 96 dpi
  QImage printer_like = MakeBitmap(10, 10);
  printer_like.setDotsPerMeterX(3780 * 6);
  printer_like.setDotsPerMeterY(3780 * 6);
  EXPECT_EQ(ToQFont(canvas_.font, printer_like).pixelSize(), 72);  // 9 points at 576 dpi
}

}  // namespace
}  // namespace varnoka
