#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/batch/batch_options.h"
#include "core/graph/graph_renderers.h"
#include "core/lesson/worksheet_content.h"
#include "core/print/worksheet_page.h"

namespace varnoka {

// The batch mode: the representative values or the frequency table of a data file, printed as the
// window shows them, without a window or a display. It runs the window's own computations.

// Whether the arguments (without the program name) ask for the batch mode rather than the window:
// any of them is a long option ("--…", before or after the file), other than Qt's own window options
// such as "--platform" or "--style".
bool WantsBatchMode(const std::vector<std::string>& arguments);

// Writes the graph pictures a command asks for, and its worksheet page when `worksheet` is given, all or
// none (raising InOutError for a file that cannot be written).
using GraphPictureWriter =
    std::function<void(const GraphExport& request, const BuiltGraph& graph, const Worksheet* worksheet)>;
// Writes the QR code of `link` as a PNG or an SVG file at `path` (raising InOutError when it cannot).
using QrPictureWriter = std::function<void(ImageFormat format, const std::string& path, const std::string& link)>;

// What writes the pictures a command asks for, and encodes the worksheet's QR code; an edition without
// one refuses such commands.
struct PictureWriters {
  GraphPictureWriter graph;
  QrPictureWriter qr;
  QrEncoder encode_qr;
};

// Runs the batch command on a lesson session: results on `out` (UTF-8, a line per row, cells separated
// by TAB), warnings and errors on `err`. Returns the exit status: 0 when done (also with warnings), 1
// when the command stopped (with the message the window's box would show), 2 for arguments it does not
// understand, and for pictures that `writers` cannot write.
int RunBatchMode(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 const PictureWriters& writers);

}  // namespace varnoka
