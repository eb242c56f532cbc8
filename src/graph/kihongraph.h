#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace varnoka
