// The graph build as a click runs it (the table from the loaded values, the record from the texts,
// the graph drawn on the 289 × 225 panel), alone and compared with a second set, and a repaint of the panel,
// which draws the last graph from memory.
#include <benchmark/benchmark.h>

#include "sample_lesson.h"

namespace varnoka {
namespace {

// A sample lesson loaded, with a width of 2 (36 classes or so).
struct LoadedLesson : SampleLesson {
  explicit LoadedLesson(int count) : SampleLesson(count) {
    window.LoadDataFile();
    Control<QLineEdit>(window, "class_width_edit").setText("2");
  }
};

// Arguments: number of values, graph kind (0 histogram, 1 frequency polygon, 4 dot plot) and whether
// the sample file is compared with itself (a second set as large as the first).
void GraphBuild(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  LoadedLesson lesson(count);
  MainWindow& window = lesson.window;
  if (state.range(2) == 1) window.LoadComparisonFile();
  Control<QCheckBox>(window, "markers_check").setChecked(true);
  Control<RadioGroup>(window, "graph_kind_group").SetCheckedIndex(static_cast<int>(state.range(1)));
  for (auto _ : state) window.DrawGraph();
  const bool compared = window.Session().Graph()->record.compared != nullptr;
  if (window.Session().Graph()->record.class_count < 10 || compared != (state.range(2) == 1) ||
      !lesson.dialogs.LastMessage().isEmpty())
    state.SkipWithError("the graph was not built as expected");
  state.counters["classes"] = window.Session().Graph()->record.class_count;
  state.SetItemsProcessed(state.iterations() * count);
}

void Repaint(benchmark::State& state) {
  LoadedLesson lesson(static_cast<int>(state.range(0)));
  MainWindow& window = lesson.window;
  window.DrawGraph();
  // grab() sends the panel a real paint event, as the window system does.
  for (auto _ : state) benchmark::DoNotOptimize(Control<PaintBox>(window, "graph_panel").grab());
  if (!window.Session().Graph()) state.SkipWithError("no graph was built");
}

BENCHMARK(Repaint)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK(GraphBuild)
    ->ArgsProduct({{1'000, 1'000'000}, {0, 1, 4}, {0, 1}})
    ->ArgNames({"values", "kind", "compared"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
