#pragma once

#include <optional>
#include <string>

#include "core/drawing/canvas.h"

namespace varnoka {

// What the vector canvases (an SVG picture, a browser's 2D context) share, so that both draw the
// picture of the Qt canvas.

// "#RRGGBB"; kNoColor is black, as on the Qt canvas.
std::string CssColor(Color color);

// Where the operations fall so that they cover the pixels the Qt canvas paints. The surface's coordinates are
// the pixels' corners: pixel (x, y) is the square from (x, y) to (x + 1, y + 1). Strokes are one unit wide,
// centred on their path, with butt ends and mitred corners.

// The pixels x1 … x2 − 1 and y1 … y2 − 1, whichever corner comes first.
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // A box at most two pixels across is all outline: no stroke fits inside it.
  bool IsAllOutline() const { return width <= 2 || height <= 2; }
};
PixelBox CoveredBox(int x1, int y1, int x2, int y2);

// The path through the centres of a box's border pixels, whose stroke outlines the box.
struct RectPath {
  double x;
  double y;
  double width;
  double height;
};
RectPath OutlinePath(const PixelBox& box);

// The ellipse through the centres of the outer pixels of the ellipse inscribed in a box.
struct EllipsePath {
  double centre_x;
  double centre_y;
  double radius_x;
  double radius_y;
};
EllipsePath InscribedEllipse(const PixelBox& box);

// A line from one pixel to another without the last: a stroke from the edge where the first pixel
// is entered to the edge where the end pixel is entered, one step of the longer axis long per pixel.
// A dotted line is dashed at step_length, so that its dots are the pixels of even steps.
struct LineStroke {
  double x1;
  double y1;
  double x2;
  double y2;
  double step_length;
};
// Nothing for a line that ends where it starts, which paints no pixel.
std::optional<LineStroke> StrokeOfLine(int from_x, int from_y, int to_x, int to_y);

}  // namespace varnoka
