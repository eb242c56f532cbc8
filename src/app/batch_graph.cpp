#include "app/batch_graph.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>

#include "graph/graph_params.h"
#include "platform/text_file_writer.h"
#include "platform/window.h"

namespace varnoka {
namespace {

constexpr int kMaxImageSide = 10000;

// The kind named by --graph; nothing for another name.
std::optional<int> GraphKindNamed(const QString& name) {
  const std::pair<QString, int> kinds[] = {{"histogram", kHistogram},
                                           {"polygon", kFrequencyPolygon},
                                           {"relative-polygon", kRelativeFrequencyPolygon},
                                           {"boxplot", kBoxPlot},
                                           {"dotplot", kDotPlot}};
  for (const auto& [kind_name, kind] : kinds)
    if (name == kind_name) return kind;
  return std::nullopt;
}

// "WxH" with whole numbers from 1; nothing for anything else.
std::optional<QSize> SizeOf(const QString& text) {
  const QRegularExpressionMatch match = QRegularExpression("^([0-9]{1,5})x([0-9]{1,5})$").match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  if (size.isEmpty()) return std::nullopt;
  return size;
}

// PNG scales from a half (a small preview) to 8 (a poster); beyond them a picture is a dot or a
// needless giant.
constexpr double kLowestScale = 0.5;
constexpr double kHighestScale = 8;

std::optional<double> ScaleOf(const QString& text) {
  bool valid = false;
  const double scale = text.toDouble(&valid);
  if (!valid || !(scale >= kLowestScale && scale <= kHighestScale)) return std::nullopt;
  return scale;
}

std::vector<std::pair<ImageFormat, QString>> FilesAskedFor(const QCommandLineParser& parser,
                                                           const GraphOptions& options) {
  std::vector<std::pair<ImageFormat, QString>> files;
  const std::pair<const QCommandLineOption*, ImageFormat> exports[] = {
      {&options.export_png, ImageFormat::kPng},
      {&options.export_svg, ImageFormat::kSvg},
      {&options.export_pdf, ImageFormat::kPdf}};
  for (const auto& [option, format] : exports)
    if (parser.isSet(*option)) files.emplace_back(format, parser.value(*option));
  return files;
}

// The program's fonts are installed through QApplication, so the application made is one. Qt's own
// notes about the environment (no runtime folder, and so on) stay off standard error, which carries
// only the program's messages.
void WithGui(const std::function<void()>& work) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return work();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int argc = 1;
  char name[] = "varnoka";
  char* argv[] = {name, nullptr};
  const QApplication application(argc, argv);
  InstallProgramFonts();
  work();
}

}  // namespace

QList<QCommandLineOption> GraphOptions::All() const {
  return {export_png, export_svg, export_pdf, graph, markers, with_boxplot,
          tick_step,  x_unit,     y_unit,     size,  scale};
}

std::variant<GraphExport, QString> ReadGraphExport(const QCommandLineParser& parser,
                                                   const GraphOptions& options) {
  GraphExport request{.kind = kHistogram,
                      .tick_step = 0,
                      .x_unit = parser.value(options.x_unit).toStdString(),
                      .y_unit = parser.value(options.y_unit).toStdString(),
                      .markers = parser.isSet(options.markers),
                      .with_boxplot = parser.isSet(options.with_boxplot),
                      .size = kGraphPanelSize,
                      .png_scale = kDefaultPngScale,
                      .files = FilesAskedFor(parser, options)};
  const std::optional<int> kind = GraphKindNamed(parser.value(options.graph));
  if (!kind)
    return QStringLiteral(
        "--graph には histogram、polygon、relative-polygon、boxplot、dotplot のどれかを指定してください");
  request.kind = *kind;
  bool valid = false;
  request.tick_step = parser.value(options.tick_step).toInt(&valid);
  if (!valid || request.tick_step < 1)
    return QStringLiteral("--tick-step には 1 以上の整数を指定してください");
  const std::optional<QSize> size =
      parser.isSet(options.size) ? SizeOf(parser.value(options.size)) : kGraphPanelSize;
  if (!size) return QStringLiteral("--size には幅と高さを 289x225 のように 1 以上の整数で指定してください");
  const std::optional<double> scale =
      parser.isSet(options.scale) ? ScaleOf(parser.value(options.scale)) : kDefaultPngScale;
  if (!scale) return QStringLiteral("--scale には 0.5 から 8 までの数を指定してください");
  if (std::max(size->width(), size->height()) * *scale > kMaxImageSide)
    return QStringLiteral("画像が大きすぎます。--size と --scale で縦横 %1 ピクセルまでにしてください")
        .arg(kMaxImageSide);
  request.size = *size;
  request.png_scale = *scale;
  return request;
}

void ExportGraphs(const GraphExport& request, const Lesson& lesson, const TypedClasses& classes,
                  const FrequencyTable& table, RelativeForm relative_form,
                  const std::optional<ComparedSet>& compared_set, const Lesson& compared) {
  const GraphInputs inputs{.classes = classes,
                           .tick_step = request.tick_step,
                           .y_unit = request.y_unit,
                           .x_unit = request.x_unit,
                           .show_markers = request.markers,
                           .kind = request.kind,
                           .show_boxplot = request.with_boxplot,
                           .relative_form = relative_form};
  BuiltGraph graph{
      .kind = request.kind, .record = MakeGraphRecord(inputs, lesson), .counts = table.frequencies};
  if (compared_set)
    AddComparison(graph.record, compared, table.compared_frequencies, compared_set->first_name,
                  compared_set->name);
  // Every picture is drawn before the first file is written, and the files replace their targets
  // together: a failure leaves none of them written.
  std::vector<std::pair<QString, QByteArray>> files;
  WithGui([&] {
    for (const auto& [format, path] : request.files)
      files.emplace_back(path, GraphImageBytes(graph, format, request.size, request.png_scale));
  });
  WriteFilesReplacing(files);
}

}  // namespace varnoka
