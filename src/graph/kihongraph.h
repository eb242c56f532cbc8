#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace varnoka {

// Everything a graph renderer needs besides the canvas, the frame and the class frequencies.
struct histpara {
  double ClassMin = 0;
  double ClassWidth = 0;
  double DataMin = 0;
  double DataMax = 0;
  std::int32_t DataCount = 0;
  std::int32_t ClassCount = 0;
  std::int32_t TickStep = 0;
  std::string YUnit;
  std::string XUnit;
  double Mean = 0;
  double Median = 0;
  bool ShowMarkers = false;
};

// Class frequencies: element i is the frequency of class i; element 0 is not used.
using countdata = std::vector<std::int32_t>;

// The frame of a graph on a canvas, in the canvas's pixels.
struct GraphRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// The most classes a graph is drawn with.
inline constexpr std::int32_t kMaxGraphClasses = 1000;

inline constexpr char kTickStepMessage[] = "目盛りの間隔は 1 以上の整数にしてください";

// Raises InputError with kTickStepMessage for a tick step below 1.
void RequireTickStep(std::int32_t tick_step);

// The histogram of the frequencies inside the frame: white framed panel, axes, class boundary
// labels, unit texts, frequency ticks with a dotted grid, sky-blue bars and, with ShowMarkers, the
// dotted mean and median lines with their captions. Class counts from 1 to kMaxGraphClasses with
// frequencies for every class are drawn; any other input gets the frame and axes only.
// A TickStep below 1 raises InputError (RequireTickStep) after the frame, axes, class labels and
// unit texts.
void DrawHistogram(Canvas& canvas, const histpara& para, const GraphRect& frame, const countdata& counts);

// The frequency polygon: as the histogram, with a black polyline through the class midpoints,
// closed on the axis half a class before and after the classes, and a sky-blue disc on each vertex
// in place of the bars.
void DrawFrequencyPolygon(Canvas& canvas, const histpara& para, const GraphRect& frame,
                          const countdata& counts);

}  // namespace varnoka
