#include <benchmark/benchmark.h>

#include <QPrinter>

#include "app/forms.h"
#include "app/main_window.h"
#include "data_files.h"
#include "platform/dialog_service.h"

namespace varnoka {
namespace {

// Answers every open dialog with one file.
class OpenDialogAnswer final : public DialogService {
 public:
  explicit OpenDialogAnswer(QString path) : path_(std::move(path)) { SetDialogService(this); }
  ~OpenDialogAnswer() override { SetDialogService(nullptr); }
  void ShowMessage(QWidget*, const Message& message) override { throw std::runtime_error(message.text.toStdString()); }
  std::optional<QString> ChooseFileToOpen(QWidget*, const QString&) override { return path_; }
  std::optional<QString> ChooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  bool ConfirmPrint(QWidget*, QPrinter&) override { return false; }

 private:
  QString path_;
};

// The whole load: both passes over the file, the data grid, DataValues, median and modes.
void BM_Load(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  OpenDialogAnswer answer(QString::fromStdString(WriteSampleDataFile(count)));
  Forms forms;
  const long before = ResidentBytes();
  for (auto _ : state) forms.Form2->Button1Click();
  state.counters["values"] = count;
  state.counters["bytes_per_value"] = static_cast<double>(ResidentBytes() - before) / count;
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoka
