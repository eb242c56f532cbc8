#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/controls.h"

// Benchmarks that drive windows need one QApplication; without a display they use offscreen.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  varnoka::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
