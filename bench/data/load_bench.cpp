#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "app/windows.h"
#include "data_files.h"
#include "open_dialog_answer.h"

namespace varnoka {
namespace {

// The whole load: one read of the file, the sort, the data grid, the representative values.
void BM_Load(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  OpenDialogAnswer answer(QString::fromStdString(WriteSampleDataFile(count)));
  Windows windows;
  const long before = ResidentBytes();
  for (auto _ : state) windows.Main().LoadDataFile();
  state.counters["values"] = count;
  state.counters["bytes_per_value"] = static_cast<double>(ResidentBytes() - before) / count;
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
