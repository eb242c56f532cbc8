// The graph build as a click runs it (the table from the loaded values, the record from the texts,
// the graph drawn on the 289 × 225 panel), and a repaint of the panel, which draws the last graph
// from memory.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "app/windows.h"
#include "data_files.h"
#include "open_dialog_answer.h"

namespace varnoka {
namespace {

// Arguments: number of values, graph kind (0 histogram, 1 frequency polygon).
void GraphBuild(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  OpenDialogAnswer dialogs(QString::fromStdString(WriteSampleDataFile(count)));
  Windows windows;
  MainWindow& form = windows.Main();
  form.LoadDataFile();
  form.class_width_edit_->setText("2");
  form.markers_check_->setChecked(true);
  form.graph_kind_group_->SetItemIndex(static_cast<int>(state.range(1)));
  for (auto _ : state) form.DrawGraph();
  if (form.last_graph_.class_count < 10 || !dialogs.LastMessage().isEmpty())
    state.SkipWithError("the graph was not built as expected");
  state.counters["classes"] = form.last_graph_.class_count;
  state.SetItemsProcessed(state.iterations() * count);
}

void Repaint(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  OpenDialogAnswer dialogs(QString::fromStdString(WriteSampleDataFile(count)));
  Windows windows;
  MainWindow& form = windows.Main();
  form.LoadDataFile();
  form.class_width_edit_->setText("2");
  form.DrawGraph();
  // grab() sends the panel a real paint event, as the window system does.
  for (auto _ : state) benchmark::DoNotOptimize(form.graph_panel_->grab());
  if (!form.graph_shown_) state.SkipWithError("no graph was built");
}

BENCHMARK(Repaint)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK(GraphBuild)
    ->ArgsProduct({{1'000, 1'000'000}, {0, 1}})
    ->ArgNames({"values", "kind"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
