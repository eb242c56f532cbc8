// The graph build as a click or a repaint of the panel runs it: the table rebuilt from the data
// file, the record from the texts, the graph drawn on the 289 × 225 panel.
#include <benchmark/benchmark.h>

#include "app/forms.h"
#include "app/main_window.h"
#include "data_files.h"
#include "open_dialog_answer.h"

namespace varnoka {
namespace {

// Arguments: number of values, graph kind (0 histogram, 1 frequency polygon).
void GraphBuild(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  OpenDialogAnswer dialogs(QString::fromStdString(WriteSampleDataFile(count)));
  Forms forms;
  TForm2& form = *forms.Form2;
  form.Button1Click();
  form.Edit5->setText("2");
  form.CheckBox2->setChecked(true);
  form.RadioGroup1->SetItemIndex(static_cast<int>(state.range(1)));
  for (auto _ : state) form.Button3Click();
  if (form.LastGraphParams.ClassCount < 10 || !dialogs.LastMessage().isEmpty())
    state.SkipWithError("the graph was not built as expected");
  state.counters["classes"] = form.LastGraphParams.ClassCount;
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(GraphBuild)
    ->ArgsProduct({{1'000, 1'000'000}, {0, 1}})
    ->ArgNames({"values", "kind"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
