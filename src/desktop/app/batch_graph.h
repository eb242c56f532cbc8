#pragma once

#include <string>

#include "core/batch/batch_options.h"
#include "core/graph/graph_renderers.h"
#include "core/print/worksheet_page.h"

namespace varnoka {

// The batch mode's pictures of the graph, drawn with the panel's renderers at the size asked for, and
// written to every file asked for; with `worksheet`, the worksheet page as a PDF of an A4 portrait page,
// printed as the window prints it. Fonts need Qt's GUI: without an application one is made on the
// offscreen platform (unless another platform is chosen), with the program's fonts. All files are
// written or none: a file that cannot be written raises InOutError and leaves every target as it was.
void WriteGraphPictures(const GraphExport& request, const BuiltGraph& graph, const Worksheet* worksheet);

// The QR code of a lesson's link as a PNG (8 pixels a module) or an SVG file, replacing the file at `path`.
void WriteQrPicture(ImageFormat format, const std::string& path, const std::string& link);

}  // namespace varnoka
