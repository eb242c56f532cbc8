/*
 * Converts whole-pixel coordinates into the fractional geometry of fills and strokes, and colours
 * into CSS text. CoveredBox puts two corners in order, and OutlinePath and InscribedEllipse then
 * work on such a box, which must not be empty or their sizes turn negative.
 */
#include "core/drawing/vector_drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace varnoka {

std::string CssColor(Color color) {
  if (color == kNoColor) color = kBlack;
  return fmt::format("#{:06x}", color);
}

PixelBox CoveredBox(int x1, int y1, int x2, int y2) {
  return {.left = std::min(x1, x2),
          .top = std::min(y1, y2),
          .width = std::abs(x2 - x1),
          .height = std::abs(y2 - y1)};
}

RectPath OutlinePath(const PixelBox& box) {
  // For left 2 and width 5 the path runs from 2.5 to 6.5, the centres of pixels 2 and 6.
  return {.x = box.left + 0.5, .y = box.top + 0.5, .width = box.width - 1.0, .height = box.height - 1.0};
}

EllipsePath InscribedEllipse(const PixelBox& box) {
  return {.centre_x = box.left + box.width / 2.0,
          .centre_y = box.top + box.height / 2.0,
          .radius_x = (box.width - 1) / 2.0,
          .radius_y = (box.height - 1) / 2.0};
}

// The stroke runs from pixel centre to pixel centre, moved back half a step.
std::optional<LineStroke> StrokeOfLine(int from_x, int from_y, int to_x, int to_y) {
  // Subtracting in 64 bits keeps far-apart int coordinates from overflowing.
  const double dx = static_cast<double>(std::int64_t{to_x} - from_x);
  const double dy = static_cast<double>(std::int64_t{to_y} - from_y);
  const double steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return std::nullopt;
  // From (0, 0) to (4, 2) there are 4 steps, so the shift is (0, 0.25) and the stroke runs from
  // (0, 0.25) to (4, 2.25).
  const double back_x = 0.5 - dx / steps / 2;
  const double back_y = 0.5 - dy / steps / 2;
  return LineStroke{.x1 = from_x + back_x,
                    .y1 = from_y + back_y,
                    .x2 = to_x + back_x,
                    .y2 = to_y + back_y,
                    .step_length = std::hypot(dx, dy) / steps};
}

}  // namespace varnoka
