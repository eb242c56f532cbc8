#include <benchmark/benchmark.h>

#include "sample_lesson.h"

namespace varnoka {
namespace {

// The whole load: one read of the file, the sort, the data grid, the representative values.
void BM_Load(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  SampleLesson lesson(count);
  const long before = ResidentBytes();
  for (auto _ : state) lesson.window.LoadDataFile();
  state.counters["values"] = count;
  state.counters["bytes_per_value"] = static_cast<double>(ResidentBytes() - before) / count;
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
