/*
 * Draws on small white bitmaps through QtCanvas and reads single pixels back to pin down which
 * ones each operation covers. Boxes and lines include their start and leave out their end
 * coordinates, so the checks sit in pairs: the last pixel painted and the first one left white.
 * Further tests compare a drawing at pixel ratio 2 with the same one at ratio 1, and check how a
 * font's points become pixels.
 */
#include "desktop/widgets/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "desktop/widgets/controls.h"
#include "desktop/widgets/paint_box.h"

namespace varnoka {
namespace {

class QtCanvasTest : public ::testing::Test {
 protected:
  // Declared before the canvas, which is built with its address; members are constructed in this
  // order.
  QImage bitmap_ = MakeImage(40, 30);
  QtCanvas canvas_{&bitmap_};

  // The pixel's colour without its alpha, as the canvas's colours are written.
  Color Pixel(int x, int y) const { return bitmap_.pixel(x, y) & 0xFFFFFF; }
};

TEST_F(QtCanvasTest, RectangleOutlinesTheCoveredPixelsAndFillsTheInside) {
  canvas_.brush.SetColor(kSkyBlue);
  canvas_.DrawRect(2, 3, 10, 8);
  EXPECT_EQ(Pixel(2, 3), kBlack);
  // The box runs to 10 and 8 exclusive, so its last column is 9 and its last row 7.
  EXPECT_EQ(Pixel(9, 7), kBlack);
  EXPECT_EQ(Pixel(5, 5), kSkyBlue);
  EXPECT_EQ(Pixel(10, 5), kWhite);
  EXPECT_EQ(Pixel(5, 8), kWhite);
}

TEST_F(QtCanvasTest, FillRectHasNoOutline) {
  canvas_.brush.SetColor(kSkyBlue);
  canvas_.FillRect(2, 3, 10, 8);
  EXPECT_EQ(Pixel(2, 3), kSkyBlue);
  EXPECT_EQ(Pixel(9, 7), kSkyBlue);
  EXPECT_EQ(Pixel(10, 7), kWhite);
}

TEST_F(QtCanvasTest, EllipseIsOutlinedAndFilledInsideItsBox) {
  canvas_.brush.SetColor(kSkyBlue);
  canvas_.DrawEllipse(1, 1, 12, 12);
  // The box covers columns 1 to 11, so row 6 is its middle, where the ellipse touches both sides.
  EXPECT_EQ(Pixel(1, 6), kBlack);
  EXPECT_EQ(Pixel(11, 6), kBlack);
  EXPECT_EQ(Pixel(12, 6), kWhite);
  EXPECT_EQ(Pixel(6, 6), kSkyBlue);
}

TEST_F(QtCanvasTest, DrawLinePaintsFromTheStartToBeforeTheEndInEveryDirection) {
  struct Line {
    QPoint from, to, last_painted;
  };
  for (const Line& line :
       {Line{{1, 1}, {10, 1}, {9, 1}}, Line{{10, 1}, {1, 1}, {2, 1}}, Line{{1, 2}, {1, 9}, {1, 8}},
        Line{{1, 9}, {1, 2}, {1, 3}}, Line{{3, 3}, {8, 8}, {7, 7}}, Line{{8, 8}, {3, 3}, {4, 4}}}) {
    // Without clearing, a reversed line would find its unpainted end already black: the first line
    // paints (1, 1), where the second one ends.
    bitmap_.fill(Qt::white);
    canvas_.DrawLine(line.from.x(), line.from.y(), line.to.x(), line.to.y());
    EXPECT_EQ(Pixel(line.from.x(), line.from.y()), kBlack) << line.from.x() << "," << line.from.y();
    EXPECT_EQ(Pixel(line.last_painted.x(), line.last_painted.y()), kBlack);
    EXPECT_EQ(Pixel(line.to.x(), line.to.y()), kWhite) << line.to.x() << "," << line.to.y();
  }
}

TEST_F(QtCanvasTest, DottedLineAlternatesPenAndSolidBrushColour) {
  canvas_.pen = {kBlack, PenStyle::kDotLine};
  canvas_.brush.SetColor(kRed);
  canvas_.DrawLine(0, 1, 6, 1);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(Pixel(x, 1), x % 2 ? kRed : kBlack) << x;
  EXPECT_EQ(Pixel(6, 1), kWhite);

  canvas_.brush.style = BrushStyle::kNoBrush;
  // Drawn on a fresh row, so that the white gaps are bare bitmap and not the red of the line
  // above.
  canvas_.DrawLine(0, 2, 6, 2);
  EXPECT_EQ(Pixel(0, 2), kBlack);
  EXPECT_EQ(Pixel(1, 2), kWhite);
}

TEST_F(QtCanvasTest, TextOutPaintsItsBackgroundBoxWhileTheBrushIsSolid) {
  canvas_.brush.SetColor(kRed);
  // Spaces leave no ink, so the pixels read show the background box alone. It starts at (1, 2),
  // hence its last pixel is (width, height + 1).
  canvas_.DrawText(1, 2, "  ");
  const int width = canvas_.TextWidth("  ");
  const int height = canvas_.TextHeight("  ");
  EXPECT_EQ(Pixel(1, 2), kRed);
  EXPECT_EQ(Pixel(width, height + 1), kRed);
  EXPECT_EQ(Pixel(width + 1, 2), kWhite);
  EXPECT_EQ(Pixel(1, height + 2), kWhite);
}

TEST_F(QtCanvasTest, NoColourDrawsBlackLinesAndTexts) {
  canvas_.pen.color = kNoColor;
  canvas_.DrawLine(0, 0, 5, 0);
  EXPECT_EQ(Pixel(2, 0), kBlack);

  canvas_.font.color = kNoColor;
  canvas_.DrawText(0, 5, "平均値");
  // Glyph edges may be blended with the background, so the test looks for the darkest pixel of the
  // text rather than at a given one.
  int darkest = 255;
  for (int y = 5; y < 5 + canvas_.TextHeight("平均値"); ++y)
    for (int x = 0; x < canvas_.TextWidth("平均値"); ++x) darkest = std::min(darkest, qGray(Pixel(x, y)));
  EXPECT_LT(darkest, 40);
}

// On a bitmap of pixel ratio 2 the canvas draws in logical pixels: shapes and lines cover exactly
// the 2 × 2 device pixels of each logical pixel they cover at ratio 1.
TEST(QtCanvasAtPixelRatioTwoTest, ShapesCoverTheDevicePixelsOfTheirLogicalPixels) {
  const auto draw = [](Canvas& canvas) {
    canvas.brush.SetColor(kSkyBlue);
    canvas.DrawRect(2, 3, 10, 8);
    canvas.FillRect(12, 3, 15, 8);
    const Point hook[]{{1, 10}, {20, 10}, {20, 25}, {5, 25}};
    canvas.DrawPolyline(hook);
    canvas.pen = {kBlack, PenStyle::kDotLine};
    canvas.brush.SetColor(kRed);
    const Point corner[]{{3, 20}, {18, 20}, {18, 12}};
    canvas.DrawPolyline(corner);
  };
  QImage single = MakeScaledImage({40, 30}, 1);
  QtCanvas single_canvas(&single);
  draw(single_canvas);
  QImage doubled = MakeScaledImage({40, 30}, 2);
  QtCanvas doubled_canvas(&doubled);
  draw(doubled_canvas);
  ASSERT_EQ(doubled.size(), QSize(80, 60));
  // QImage::scaled without smoothing repeats each pixel as a 2 × 2 block, so any half-pixel shift
  // or blended edge at ratio 2 makes the images differ.
  EXPECT_EQ(doubled, single.scaled(80, 60));
}

TEST_F(QtCanvasTest, DefaultFaceHasJapaneseGlyphsAndPointsFollowTheResolution) {
  // QFontInfo tells the font really matched, not the one asked for, so this fails where IPAPGothic
  // is not installed.
  EXPECT_EQ(QFontInfo(ToQFont(canvas_.font, bitmap_)).family(), "IPAPGothic");
  EXPECT_EQ(ToQFont(canvas_.font, bitmap_).pixelSize(), 12);  // 9 points at 96 dpi
  QImage printer_like = MakeImage(10, 10);
  // 3780 dots per metre are about 96 dpi (3780 × 0.0254 = 96.01); six times as many give 9 / 72 ×
  // 576 = 72 pixels.
  printer_like.setDotsPerMeterX(3780 * 6);
  printer_like.setDotsPerMeterY(3780 * 6);
  EXPECT_EQ(ToQFont(canvas_.font, printer_like).pixelSize(), 72);  // 9 points at 576 dpi
}

}  // namespace
}  // namespace varnoka
