#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace varnoka {

// Colours as 0xRRGGBB values, as QColor::rgb() gives them without the alpha.
using Color = std::uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kMediumGray = 0xA0A0A4;
inline constexpr Color kSkyBlue = 0xA6CAF0;
inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kBlue = 0x0000FF;
inline constexpr Color kDarkOrange = 0xD95F02;
inline constexpr Color kLightOrange = 0xFDB863;
// No colour chosen: every canvas draws it in black, the platforms' default.
inline constexpr Color kNoColor = 0xFF000000;

enum class PenStyle { kSolidLine, kDotLine };
enum class BrushStyle { kSolidPattern, kNoBrush };

// A point in device units.
struct Point {
  int x = 0;
  int y = 0;
};

struct Pen {
  Color color = kBlack;
  PenStyle style = PenStyle::kSolidLine;
};

struct Brush {
  Color color = kWhite;
  BrushStyle style = BrushStyle::kSolidPattern;

  // Giving a colour to an empty brush makes it solid.
  void SetColor(Color new_color) {
    color = new_color;
    style = BrushStyle::kSolidPattern;
  }
};

// The face used when nothing else is asked for; it has Japanese glyphs.
inline constexpr const char* kDefaultFontFace = "ＭＳ Ｐゴシック";

struct Font {
  std::string face = kDefaultFontFace;
  int size = 9;  // points, at the device's resolution
  Color color = kBlack;
};

// A drawing surface in whole device units, origin top left, y downwards. The renderers, the table
// drawing and the cell painting draw through it; the screen, bitmaps and the printer are canvases.
// Pen, brush and font are plain state read by each drawing operation.
class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  // Outlined with the pen over x1 … x2 − 1 and y1 … y2 − 1, the inside filled with the brush.
  virtual void DrawRect(int x1, int y1, int x2, int y2) = 0;
  // Fills left … right − 1, top … bottom − 1 with the brush; no outline.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // The ellipse inscribed in the rectangle, outlined and filled like DrawRect.
  virtual void DrawEllipse(int x1, int y1, int x2, int y2) = 0;
  // A line from (x1, y1) to (x2, y2), without its end point.
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  // Lines from each point to the next, each without its end point.
  void DrawPolyline(std::span<const Point> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
      DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  }
  // The text with its top-left corner at (x, y); its background box in the brush colour while the
  // brush is solid.
  virtual void DrawText(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  // The device units per inch at which the font's points become units: 96 on the screen and in
  // images, the printer's resolution on paper.
  virtual int UnitsPerInch() = 0;
};

}  // namespace varnoka
