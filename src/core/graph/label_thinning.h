#pragma once

#include <cstdint>
#include <span>

namespace varnoka {

// A class boundary's label under the axis: the x of its boundary and the label's width, in pixels.
struct AxisLabel {
  int boundary_x = 0;
  int width = 0;
};

// Every how many boundaries a label is written, centred on its boundary. 1 when every label keeps
// `gap` pixels from its neighbours; otherwise the least of 2, 5, 10, 20, 50, 100, … at which the
// labels of boundaries 0, step, 2·step, … do. The first boundary is always labelled.
std::int32_t ClassLabelStep(std::span<const AxisLabel> labels, int gap);

// The step after `step` in 1, 2, 5, 10, 20, 50, 100, …
std::int64_t NextLabelStep(std::int64_t step);

// The left edge of a label centred on its boundary.
inline int LabelLeft(const AxisLabel& label) { return label.boundary_x - label.width / 2; }

}  // namespace varnoka
