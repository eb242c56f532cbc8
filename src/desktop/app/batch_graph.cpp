#include "desktop/app/batch_graph.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "desktop/graph/graph_image.h"
#include "core/text/errors.h"
#include "desktop/widgets/text_file_writer.h"
#include "desktop/widgets/window.h"
#include "desktop/print/print_pages.h"
#include "desktop/share/qr_picture.h"
#include "desktop/widgets/controls.h"

namespace varnoka {
namespace {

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

// The worksheet printed into a PDF file of an A4 portrait page, as the print preview's PDF would be,
// read back so that it is written with the pictures.
QByteArray WorksheetPdfBytes(const Worksheet& worksheet) {
  const QTemporaryDir folder;
  if (!folder.isValid()) throw InOutError("ワークシートを作る一時フォルダを作れません");
  const QString path = folder.filePath("worksheet.pdf");
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    PrintWorksheetPage(printer, worksheet);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw InOutError("ワークシートの PDF を作れません");
  return file.readAll();
}

}  // namespace

void WriteGraphPictures(const GraphExport& request, const BuiltGraph& graph, const Worksheet* worksheet) {
  // Every picture is drawn before the first file is written, and the files replace their targets
  // together: a failure leaves none of them written.
  std::vector<std::pair<QString, QByteArray>> files;
  WithGui([&] {
    for (const auto& [format, path] : request.files)
      files.emplace_back(QFile::decodeName(path.c_str()),
                         GraphImageBytes(graph, format, {request.width, request.height}, request.png_scale));
    if (worksheet)
      files.emplace_back(QFile::decodeName(request.worksheet_file.c_str()), WorksheetPdfBytes(*worksheet));
  });
  WriteFilesReplacing(files);
}

void WriteQrPicture(ImageFormat format, const std::string& path, const std::string& link) {
  constexpr int kModulePixels = 8;
  QByteArray bytes;
  WithGui([&] {
    bytes = format == ImageFormat::kSvg ? QByteArray::fromStdString(QrSvg(link, kModulePixels))
                                        : EncodedPng(MakeQrPicture(link, kModulePixels).image);
  });
  WriteFilesReplacing({{QFile::decodeName(path.c_str()), bytes}});
}

}  // namespace varnoka
