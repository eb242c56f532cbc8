#include <QApplication>
#include <clocale>
#include <iostream>

#include "app/batch_mode.h"
#include "app/windows.h"
#include "platform/text_file_writer.h"

int main(int argc, char** argv) {
  varnoka::IgnoreFileSizeSignal();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (varnoka::WantsBatchMode(arguments)) {
    // The window's numbers follow the system locale, as Qt sets it up; the batch mode does the same.
    std::setlocale(LC_ALL, "");
    return varnoka::RunBatchMode(arguments, std::cout, std::cerr);
  }
  QApplication application(argc, argv);
  varnoka::Windows windows;
  windows.ShowAtStartUp();
  return QApplication::exec();
}
