/*
 * Turns a graph into a bitmap or into the bytes of a PNG, SVG or PDF file. Each format hands
 * DrawBuiltGraph the same frame in logical pixels, so the layout is shared and only the canvas and
 * the resolution differ. Saving makes the complete bytes before it touches the path, so a drawing
 * that raises leaves a file already there as it was.
 */
#include "desktop/graph/graph_image.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "desktop/widgets/controls.h"
#include "desktop/widgets/paint_box.h"
#include "desktop/widgets/qt_canvas.h"
#include "core/drawing/svg_canvas.h"
#include "desktop/widgets/text_file_writer.h"

namespace varnoka {
namespace {

constexpr int kScreenDotsPerInch = 96;
constexpr double kPointsPerInch = 72;
constexpr double kInchesPerMeter = 1 / 0.0254;

void DrawOn(QPainter& painter, const BuiltGraph& graph, QSize size) {
  QtCanvas canvas(&painter);
  DrawBuiltGraph(canvas, graph, {0, 0, size.width(), size.height()});
}

QByteArray PngBytes(const BuiltGraph& graph, QSize size, double scale) {
  QImage image = DrawGraphImage(graph, size, scale);
  // PNG stores its resolution per metre: at scale 2, 96 × 2 / 0.0254 rounds to 7559. The larger
  // bitmap thus keeps the printed size of the unscaled one.
  const int dots_per_meter = static_cast<int>(std::lround(kScreenDotsPerInch * scale * kInchesPerMeter));
  image.setDotsPerMeterX(dots_per_meter);
  image.setDotsPerMeterY(dots_per_meter);
  return EncodedPng(image);
}

QByteArray SvgBytes(const BuiltGraph& graph, QSize size) {
  SvgCanvas canvas(size.width(), size.height());
  DrawBuiltGraph(canvas, graph, {0, 0, size.width(), size.height()});
  return QByteArray::fromStdString(canvas.Svg());
}

// One page of the graph's size without margins, in logical pixels at the screen's resolution.
QByteArray PdfBytes(const BuiltGraph& graph, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kScreenDotsPerInch);
  // Page sizes are in points: 480 pixels become 480 × 72 / 96 = 360 points. Together with the
  // resolution set above, one painter unit is one logical pixel, and without margins the frame
  // fills the page.
  pdf.setPageSize(QPageSize(QSizeF(size) * kPointsPerInch / kScreenDotsPerInch, QPageSize::Point));
  pdf.setPageMargins(QMarginsF());
  QPainter painter(&pdf);
  DrawOn(painter, graph, size);
  // Ending the painter finishes the document; bytes returned earlier would lack the end of the
  // PDF.
  painter.end();
  return bytes;
}

}  // namespace

std::optional<ImageFormat> ImageFormatOfPath(const QString& path) {
  const std::pair<const char*, ImageFormat> endings[] = {
      {".png", ImageFormat::kPng}, {".svg", ImageFormat::kSvg}, {".pdf", ImageFormat::kPdf}};
  // Only the end of the name counts, so "graph.png.svg" is an SVG.
  for (const auto& [ending, format] : endings)
    if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return format;
  return std::nullopt;
}

QImage DrawGraphImage(const BuiltGraph& graph, QSize size, double ratio) {
  QImage image = MakeScaledImage(size, ratio);
  QPainter painter(&image);
  DrawOn(painter, graph, size);
  return image;
}

QByteArray GraphImageBytes(const BuiltGraph& graph, ImageFormat format, QSize size, double png_scale) {
  switch (format) {
    case ImageFormat::kPng:
      return PngBytes(graph, size, png_scale);
    case ImageFormat::kSvg:
      return SvgBytes(graph, size);
    case ImageFormat::kPdf:
      return PdfBytes(graph, size);
  }
  // Reached only by a value outside the cases above.
  return {};
}

void SaveGraphImage(const QString& path, const BuiltGraph& graph, ImageFormat format, QSize size,
                    double png_scale) {
  WriteFileReplacing(path, GraphImageBytes(graph, format, size, png_scale));
}

}  // namespace varnoka
