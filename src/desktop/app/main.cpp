#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "desktop/app/batch_graph.h"
#include "desktop/share/qr_picture.h"
#include "core/batch/batch_mode.h"
#include "desktop/app/windows.h"
#include "desktop/widgets/program_style.h"
#include "desktop/widgets/text_file_writer.h"
#include "desktop/widgets/translations.h"
#include "desktop/widgets/window.h"

namespace {

// Whether a window can open: Qt ends the process with an abort when its platform finds no display,
// so a window platform (X11 or Wayland, the default) needs one named in the environment. A platform
// chosen on the command line or another one (offscreen, vnc …) is left to Qt.
bool HasDisplayFor(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (argument == "-platform" || argument == "--platform") return true;
  const char* const platform = std::getenv("QT_QPA_PLATFORM");
  const std::string_view chosen = platform ? platform : "";
  const bool needs_display = chosen.empty() || chosen.starts_with("xcb") || chosen.starts_with("wayland");
  const auto set = [](const char* name) {
    const char* const value = std::getenv(name);
    return value && *value;
  };
  return !needs_display || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  varnoka::IgnoreFileSizeSignal();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (varnoka::WantsBatchMode(arguments)) {
    // The window's numbers follow the system locale, as Qt sets it up; the batch mode does the same.
    std::setlocale(LC_ALL, "");
    return varnoka::RunBatchMode(arguments, std::cout, std::cerr,
                                  {varnoka::WriteGraphPictures, varnoka::WriteQrPicture, varnoka::EncodeQr});
  }
  if (!HasDisplayFor(arguments)) {
    std::cerr << "varnoka: 画面（ディスプレイ）がないのでウィンドウを開けません。"
                 "表や代表値は --summary や --table で出せます（varnoka --help）\n";
    return 1;
  }
  std::jthread font_configuration = varnoka::ReadFontConfigurationAhead();
  QApplication application(argc, argv);
  varnoka::InstallQtTranslations();
  varnoka::UseProgramStyle(application);
  font_configuration.join();
  varnoka::Windows windows;
  windows.ShowAtStartUp();
  const QStringList files = QApplication::arguments().mid(1);
  if (files.size() == 1) windows.LoadAtStartUp(files.front());
  return QApplication::exec();
}
