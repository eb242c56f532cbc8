#include "app/batch_graph.h"

#include <QApplication>
#include <QFile>
#include <functional>
#include <optional>

#include "graph/graph_image.h"
#include "platform/text_file_writer.h"
#include "platform/window.h"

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

}  // namespace

void WriteGraphPictures(const GraphExport& request, const BuiltGraph& graph) {
  // Every picture is drawn before the first file is written, and the files replace their targets
  // together: a failure leaves none of them written.
  std::vector<std::pair<QString, QByteArray>> files;
  WithGui([&] {
    for (const auto& [format, path] : request.files)
      files.emplace_back(QFile::decodeName(path.c_str()),
                         GraphImageBytes(graph, format, {request.width, request.height}, request.png_scale));
  });
  WriteFilesReplacing(files);
}

}  // namespace varnoka
