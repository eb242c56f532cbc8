// The whole lesson through the real main window: load, the representative values, the frequency
// table (first bound 130, width 1) and the histogram; then the zoom of that lesson's window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "sample_lesson.h"

namespace varnoka {
namespace {

void WholeLesson(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  SampleLesson lesson(count);
  MainWindow& window = lesson.window;
  const long before = ResidentBytes();
  for (auto _ : state) {
    window.LoadDataFile();
    Control<QPushButton>(window, "summary_button").click();
    Control<QLineEdit>(window, "class_min_edit").setText("130");
    Control<QLineEdit>(window, "class_width_edit").setText("1");
    window.DrawGraph();
  }
  if (!window.Session().Graph()) state.SkipWithError("no graph was built");
  state.counters["bytes_per_value"] = static_cast<double>(ResidentBytes() - before) / count;
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(WholeLesson)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// 「拡大」 to 150 % and 「標準の大きさ」 again on a shown window with the lesson built: every control and
// font, the grids' columns, the table refitted and the graph drawn again, twice an iteration.
void ZoomInAndBack(benchmark::State& state) {
  SampleLesson lesson(static_cast<int>(state.range(0)));
  MainWindow& window = lesson.window;
  window.show();
  window.LoadDataFile();
  Control<QPushButton>(window, "summary_button").click();
  window.DrawGraph();
  for (auto _ : state) {
    window.SetZoom(150);
    QApplication::processEvents();
    window.SetZoom(100);
    QApplication::processEvents();
  }
  if (!window.Session().Graph()) state.SkipWithError("no graph was built");
}

BENCHMARK(ZoomInAndBack)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
