#pragma once

#include <QImage>

class QPainter;

namespace varnoka {

// The emblem is designed in a box of 42 × 42 units, one pixel each in the main window.
inline constexpr int kEmblemUnits = 42;

// The program's emblem, a small histogram, as the main window shows it: 42 × 42 pixels at 100 %, `zoom`
// times that in the window's zoom, drawn at the screen's pixel ratio so that it stays sharp at 200 %.
QImage Emblem(qreal pixel_ratio, double zoom);

// The emblem at `pixels` × `pixels`, smoothed: the desktop's icons.
QImage EmblemIcon(int pixels);

// Draws the emblem in the box of units, in the painter's coordinates.
void DrawEmblem(QPainter& painter);

}  // namespace varnoka
