#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "core/graph/graph_renderers.h"
#include "core/graph/image_format.h"

namespace varnoka {

// The graph panel's designed size, the size of a graph drawn for a worksheet unless asked otherwise.
inline constexpr QSize kGraphPanelSize{kDesignedGraphWidth, kDesignedGraphHeight};

// The format a file name asks for by its ending (.png, .svg, .pdf in any case); nothing for others.
std::optional<ImageFormat> ImageFormatOfPath(const QString& path);

// The graph drawn on a white bitmap of `size` logical pixels at the pixel ratio `ratio`.
QImage DrawGraphImage(const BuiltGraph& graph, QSize size, double ratio);

// The file's bytes of the graph drawn at `size` with the same renderers as the panel: a PNG of
// size × png_scale pixels (its resolution says so, so that it pastes at `size`), an SVG or a
// one-page PDF of `size`.
QByteArray GraphImageBytes(const BuiltGraph& graph, ImageFormat format, QSize size, double png_scale);

// Writes GraphImageBytes to `path`, replacing a file there only once all was written. Raises the
// InOutError of WriteFileReplacing when the file cannot be written.
void SaveGraphImage(const QString& path, const BuiltGraph& graph, ImageFormat format, QSize size,
                    double png_scale);

}  // namespace varnoka
