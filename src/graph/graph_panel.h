#pragma once

#include <QString>
#include <cstdint>

#include "graph/kihongraph.h"
#include "platform/controls.h"
#include "platform/paint_box.h"

namespace varnoka {

// Items of the graph-kind choice.
inline constexpr int kHistogram = 0;
inline constexpr int kFrequencyPolygon = 1;

// Draws the graph of the kind on the whole panel and shows it, also after a drawing that failed
// halfway; false when the kind is neither graph.
bool DrawGraphOnPanel(PaintBox& panel, int kind, const GraphRecord& record, const ClassFrequencies& counts);

// A white panel with its outline.
void ClearPanel(PaintBox& panel);

// What the panel shows, through the hidden picture, onto the clipboard; the panel is not redrawn.
void CopyPanelToClipboard(PaintBox& panel, Picture& picture);

// The title of a graph copy window: the kind's name and the copy's number.
QString GraphCopyCaption(int kind, std::int32_t number);

}  // namespace varnoka
