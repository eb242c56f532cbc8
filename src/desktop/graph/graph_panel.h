#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "core/graph/graph_renderers.h"
#include "desktop/widgets/controls.h"
#include "desktop/widgets/paint_box.h"

namespace varnoka {

// Draws the graph on the whole panel and shows it, also after a drawing that failed halfway; false
// for a kind that is no graph.
bool DrawGraphOnPanel(PaintBox& panel, const BuiltGraph& graph);

// For the panel's paint handler: `picture` when it was drawn at the panel's size and pixel ratio,
// otherwise the graph drawn again for the panel, which then becomes `picture`.
void PaintGraphFromMemory(PaintBox& panel, const BuiltGraph& graph, QImage& picture);

// A white panel with its outline.
void ClearPanel(PaintBox& panel);

// What the panel shows, through the hidden picture, onto the clipboard at its full resolution; the
// panel is not redrawn.
void CopyPanelToClipboard(PaintBox& panel, Picture& picture);

// The title of a graph copy window: the kind's name and the copy's number, then the class width and
// the data file's name (left out when the data has none): "ヒストグラム1（階級の幅 5、heights.dat）", and
// in a comparison the names of both sets: "…（階級の幅 5、1組 と 2組）".
QString GraphCopyCaption(GraphKind kind, std::int32_t number, const GraphRecord& record, const QString& data_file);

// "画像として保存…": asks for a PNG, SVG or PDF file and writes the graph there, drawn again at the
// size shown (a PNG at twice that size). A name with another ending is refused with a message.
void SaveGraphAsImage(QWidget* window, const BuiltGraph& graph, QSize shown_size,
                      const QString& suggested_name);

}  // namespace varnoka
