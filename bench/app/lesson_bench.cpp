// The whole lesson through the real main window: load, the representative values, the frequency
// table (first bound 130, width 1) and the histogram.
#include <benchmark/benchmark.h>

#include "sample_lesson.h"

namespace varnoka {
namespace {

void WholeLesson(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  SampleLesson lesson(count);
  MainWindow& form = lesson.form;
  const long before = ResidentBytes();
  for (auto _ : state) {
    form.LoadDataFile();
    Control<QPushButton>(form, "summary_button").click();
    Control<QLineEdit>(form, "class_min_edit").setText("130");
    Control<QLineEdit>(form, "class_width_edit").setText("1");
    form.DrawGraph();
  }
  if (!form.Session().Graph()) state.SkipWithError("no graph was built");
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

}  // namespace
}  // namespace varnoka
