// The frequency table at a million values: the counting alone, the whole table from the sorted
// values, the read and sort a load does once, and the whole command on the main window.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <random>

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "open_dialog_answer.h"
#include "core/stats/class_arithmetic.h"
#include "core/stats/frequency_table.h"
#include "core/stats/data_values.h"
#include "desktop/widgets/controls.h"

namespace varnoka {
namespace {

constexpr int kValueCount = 1'000'000;

// Values with one decimal in [0, 99.9]: first bound 0 and the widths 10, 1 and 0.1 give 10, 100
// and 1000 classes.
std::vector<double> Values() {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> tenths(0, 999);
  std::vector<double> values(kValueCount);
  for (double& value : values) value = tenths(random) / 10.0;
  return values;
}

double WidthFor(const benchmark::State& state) { return 100.0 / static_cast<double>(state.range(0)); }

// A data file of the values, written once per run.
class DataFile {
 public:
  DataFile() : path_(directory_.filePath("values.dat").toStdString()) {
    std::ofstream file(path_, std::ios::binary);
    for (const double value : Values()) file << value << "\r\n";
  }
  const std::string& Path() const { return path_; }

 private:
  QTemporaryDir directory_;
  std::string path_;
};

const DataFile& TheDataFile() {
  static const DataFile file;
  return file;
}

TableRequest RequestFor(const benchmark::State& state) {
  return {.first_bound = 0,
          .width = WidthFor(state),
          .maximum = 99.9,
          .data_count = kValueCount,
          .columns = {.relative = true}};
}

std::vector<double> SortedValues() {
  std::vector<double> values = Values();
  std::sort(values.begin(), values.end());
  return values;
}

void CountClassesOnly(benchmark::State& state) {
  const std::vector<double> values = SortedValues();
  const ClassScale scale(0, WidthFor(state));
  for (auto _ : state) {
    const std::vector<double> boundaries = scale.Boundaries(scale.Count(99.9));
    benchmark::DoNotOptimize(CountClasses(values, boundaries));
  }
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

// Class count, exact boundaries and their labels, counting and the relative frequencies.
void MakeTableOnly(benchmark::State& state) {
  const std::vector<double> values = SortedValues();
  for (auto _ : state) benchmark::DoNotOptimize(MakeFrequencyTable(RequestFor(state), values));
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

// What the table needs from the file, once per load: one read and parse, one sort.
void ReadAndSortOnce(benchmark::State& state) {
  const std::string& path = TheDataFile().Path();
  for (auto _ : state)
    benchmark::DoNotOptimize(DataValues(std::make_shared<const LoadedData>(ReadDataFile(path, {}).value().data)));
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

void BuildFrequencyTable(benchmark::State& state) {
  OpenDialogAnswer dialogs(QString::fromStdString(TheDataFile().Path()));
  Windows windows;
  MainWindow& window = windows.Main();
  window.LoadDataFile();
  Control<QLineEdit>(window, "class_min_edit").setText("0");
  Control<QLineEdit>(window, "class_width_edit").setText(QString::number(WidthFor(state)));
  Control<QCheckBox>(window, "relative_check").setChecked(true);
  for (auto _ : state) window.BuildFrequencyTable();
  if (Control<TextGrid>(window, "table_grid").RowCount() != state.range(0) + 2 ||
      !dialogs.LastMessage().isEmpty())
    state.SkipWithError("the table was not built as expected");
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

BENCHMARK(CountClassesOnly)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeTableOnly)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSortOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFrequencyTable)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
