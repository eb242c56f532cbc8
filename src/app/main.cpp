#include <QApplication>
#include <clocale>
#include <iostream>

#include "app/batch_mode.h"
#include "app/windows.h"
#include "platform/text_file_writer.h"
#include "platform/translations.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  varnoka::IgnoreFileSizeSignal();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (varnoka::WantsBatchMode(arguments)) {
    // The window's numbers follow the system locale, as Qt sets it up; the batch mode does the same.
    std::setlocale(LC_ALL, "");
    return varnoka::RunBatchMode(arguments, std::cout, std::cerr);
  }
  std::jthread font_configuration = varnoka::ReadFontConfigurationAhead();
  QApplication application(argc, argv);
  varnoka::InstallQtTranslations();
  font_configuration.join();
  varnoka::Windows windows;
  windows.ShowAtStartUp();
  const QStringList files = QApplication::arguments().mid(1);
  if (files.size() == 1) windows.LoadAtStartUp(files.front());
  return QApplication::exec();
}
