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
    form.LoadDataFile();
    Control<QLineEdit>(form, "class_width_edit").setText("2");
  }
};

// Arguments: number of values, graph kind (0 histogram, 1 frequency polygon, 4 dot plot) and whether
// the sample file is compared with itself (a second set as large as the first).
void GraphBuild(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  LoadedLesson lesson(count);
  MainWindow& form = lesson.form;
  if (state.range(2) == 1) form.LoadComparisonFile();
  Control<QCheckBox>(form, "markers_check").setChecked(true);
  Control<RadioGroup>(form, "graph_kind_group").SetItemIndex(static_cast<int>(state.range(1)));
  for (auto _ : state) form.DrawGraph();
  const bool compared = form.Session().Graph()->record.compared != nullptr;
  if (form.Session().Graph()->record.class_count < 10 || compared != (state.range(2) == 1) ||
      !lesson.dialogs.LastMessage().isEmpty())
    state.SkipWithError("the graph was not built as expected");
  state.counters["classes"] = form.Session().Graph()->record.class_count;
  state.SetItemsProcessed(state.iterations() * count);
}

void Repaint(benchmark::State& state) {
  LoadedLesson lesson(static_cast<int>(state.range(0)));
  MainWindow& form = lesson.form;
  form.DrawGraph();
  // grab() sends the panel a real paint event, as the window system does.
  for (auto _ : state) benchmark::DoNotOptimize(Control<PaintBox>(form, "graph_panel").grab());
  if (!form.Session().Graph()) state.SkipWithError("no graph was built");
}

BENCHMARK(Repaint)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK(GraphBuild)
    ->ArgsProduct({{1'000, 1'000'000}, {0, 1, 4}, {0, 1}})
    ->ArgNames({"values", "kind", "compared"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
