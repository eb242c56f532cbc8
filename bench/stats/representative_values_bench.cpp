// The exact representative values at ten million values sorted, as a lesson holds them: the mean from the
// decimals the file holds, for data sharing their decimal places (the quick pass) and for values of 17
// digits (each written out), and the class proposal of a load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/stats/class_proposal.h"
#include "core/stats/representative_values.h"

namespace varnoka {
namespace {

constexpr int kValueCount = 10'000'000;

// Heights with one decimal, as a school's data file holds them, sorted.
std::vector<double> Heights() {
  std::mt19937 random(5);
  std::normal_distribution<double> height(150, 8);
  std::vector<double> values(kValueCount);
  for (double& value : values) value = std::round(height(random) * 10) / 10;
  std::sort(values.begin(), values.end());
  return values;
}

// Values that need 16 or 17 significant digits to read back, sorted.
std::vector<double> FullDigits() {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> any(0, 1000);
  std::vector<double> values(kValueCount);
  for (double& value : values) value = any(random);
  std::sort(values.begin(), values.end());
  return values;
}

void MeanOfHeights(benchmark::State& state) {
  const std::vector<double> values = Heights();
  for (auto _ : state) benchmark::DoNotOptimize(Mean(values));
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

void MeanOfFullDigits(benchmark::State& state) {
  const std::vector<double> values = FullDigits();
  for (auto _ : state) benchmark::DoNotOptimize(Mean(values));
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

void ProposeClassesOfHeights(benchmark::State& state) {
  const std::vector<double> sorted = Heights();
  for (auto _ : state) benchmark::DoNotOptimize(ProposeClasses(sorted));
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

BENCHMARK(MeanOfHeights)->Unit(benchmark::kMillisecond);
BENCHMARK(MeanOfFullDigits)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposeClassesOfHeights)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
