#pragma once

#include <QImage>
#include <QPainter>

namespace varnoka {

// The program's emblem, a small histogram, as the main window shows it: 42 × 42 pixels.
QImage Emblem();

// The emblem at `pixels` × `pixels`, smoothed: the desktop's icons.
QImage Emblem(int pixels);

// Draws the emblem in a box of 42 × 42 units of the painter's coordinates.
void DrawEmblem(QPainter& painter);

inline constexpr int kEmblemUnits = 42;

}  // namespace varnoka
