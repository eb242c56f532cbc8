#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "graph/graph_image.h"
#include "stats/class_arithmetic.h"
#include "stats/frequency_table.h"
#include "stats/lesson.h"

namespace varnoka {

// The batch mode's options for graph pictures: the window's choices for the graph, its size, and the
// files to write.
struct GraphOptions {
  QCommandLineOption export_png{"export-png", {}, "OUT"};
  QCommandLineOption export_svg{"export-svg", {}, "OUT"};
  QCommandLineOption export_pdf{"export-pdf", {}, "OUT"};
  QCommandLineOption graph{"graph", {}, "KIND", "histogram"};
  QCommandLineOption markers{"markers"};
  QCommandLineOption with_boxplot{"with-boxplot"};
  QCommandLineOption tick_step{"tick-step", {}, "N", "5"};
  QCommandLineOption x_unit{"x-unit", {}, "TEXT"};
  QCommandLineOption y_unit{"y-unit", {}, "TEXT"};
  QCommandLineOption size{"size", {}, "WxH"};
  QCommandLineOption scale{"scale", {}, "S"};

  QList<QCommandLineOption> All() const;
};

// The pictures asked for and how to draw them.
struct GraphExport {
  int kind = kHistogram;
  std::int32_t tick_step = 0;
  std::string x_unit;
  std::string y_unit;
  bool markers = false;
  bool with_boxplot = false;
  QSize size;
  double png_scale = kDefaultPngScale;
  std::vector<std::pair<ImageFormat, QString>> files;
};

// What the options ask for: the pictures (no files when none is asked for), or the problem with an
// option's value, for the usage error.
std::variant<GraphExport, QString> ReadGraphExport(const QCommandLineParser& parser,
                                                   const GraphOptions& options);

// Draws the graph of the lesson with the classes and frequencies of its table, with the panel's
// renderers (a relative polygon in the table's relative form), and writes every file asked for. With a
// compared set (the table's, whose values `compared` holds) both sets are drawn, as in the window. Fonts
// need Qt's GUI: without an application one is made on the offscreen platform (unless another platform is
// chosen), with the program's fonts. All files are written or none: a file that cannot be written
// raises InOutError and leaves every target as it was.
void ExportGraphs(const GraphExport& request, const Lesson& lesson, const TypedClasses& classes,
                  const FrequencyTable& table, RelativeForm relative_form,
                  const std::optional<ComparedSet>& compared_set, const Lesson& compared);

}  // namespace varnoka
