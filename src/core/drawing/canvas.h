#pragma once

#include <cstdint>
#include <string>

namespace varnoka {

// Colours as $00BBGGRR values.
using Color = std::uint32_t;
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clMedGray = 0xA4A0A0;
inline constexpr Color clSkyBlue = 0xF0CAA6;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clDarkOrange = 0x025FD9;
inline constexpr Color clLightOrange = 0x63B8FD;
inline constexpr Color clNone = 0x1FFFFFFF;

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid, Clear };

struct Pen {
  Color color = clBlack;
  PenStyle style = PenStyle::Solid;
};

struct Brush {
  Color color = clWhite;
  BrushStyle style = BrushStyle::Solid;

  // Giving a colour to a clear brush makes it solid.
  void SetColor(Color new_color) {
    color = new_color;
    style = BrushStyle::Solid;
  }
};

// The face used when nothing else is asked for; it has Japanese glyphs.
inline constexpr const char* kDefaultFontFace = "ＭＳ Ｐゴシック";

struct Font {
  std::string face = kDefaultFontFace;
  int size = 9;  // points, at the device's resolution
  Color color = clBlack;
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
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // Fills left … right − 1, top … bottom − 1 with the brush; no outline.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // The ellipse inscribed in the rectangle, outlined and filled like Rectangle.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  void MoveTo(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
  }
  // A line from the pen position to (x, y), without its end point; the pen position moves there.
  virtual void LineTo(int x, int y) = 0;
  // The text with its top-left corner at (x, y); its background box in the brush colour while the
  // brush is solid.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  // The device units per inch at which the font's points become units: 96 on the screen and in
  // images, the printer's resolution on paper.
  virtual int UnitsPerInch() = 0;

  int PenX() const { return pen_x_; }
  int PenY() const { return pen_y_; }

 protected:
  void SetPenPosition(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
  }

 private:
  int pen_x_ = 0;
  int pen_y_ = 0;
};

}  // namespace varnoka
