/*
 * Walks the steps 1, 2, 5, 10, … upward and stops at the first whose labels, compared pairwise
 * along the axis, stay far enough apart.
 */
#include "core/graph/label_thinning.h"

namespace varnoka {
namespace {

bool LabelsKeepApart(std::span<const AxisLabel> labels, std::size_t step, int gap) {
  for (std::size_t j = step; j < labels.size(); j += step) {
    const AxisLabel& before = labels[j - step];
    if (LabelLeft(before) + before.width + gap > LabelLeft(labels[j])) return false;
  }
  return true;
}

}  // namespace

// A step led by 2 grows to one led by 5, the others double.
std::int64_t NextLabelStep(std::int64_t step) {
  std::int64_t decade = 1;
  while (step / decade >= 10) decade *= 10;
  return step / decade == 2 ? step * 5 / 2 : step * 2;
}

std::int32_t ClassLabelStep(std::span<const AxisLabel> labels, int gap) {
  std::size_t step = 1;
  // Ends at the latest once step reaches the label count, as label 0 then stands alone: 3 crowded
  // labels go 1, 2, 5.
  while (step < labels.size() && !LabelsKeepApart(labels, step, gap))
    step = static_cast<std::size_t>(NextLabelStep(static_cast<std::int64_t>(step)));
  return static_cast<std::int32_t>(step);
}

}  // namespace varnoka
