#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace varnoka {

// A load stopped because the pupil asked it to stop (「中止」): nothing of it is kept.
class LoadCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "読み込みを中止しました"; }
};

// How far a long load has come and whether it is to stop. A load goes through `stages` stages (reading
// the file's bytes, reading the values in them), each over a number of bytes. The loading threads
// advance it, several at once when a text is read in parts side by side; another thread reads it and
// may cancel it. Every member is safe to call from any thread.
class LoadProgress {
 public:
  explicit LoadProgress(int stages = 1) : stages_(std::max(stages, 1)) {}
  virtual ~LoadProgress() = default;
  LoadProgress(const LoadProgress&) = delete;
  LoadProgress& operator=(const LoadProgress&) = delete;

  // The next stage starts, over `bytes`.
  void BeginStage(std::uint64_t bytes) {
    stage_done_ = 0;
    stage_bytes_ = bytes;
    ++begun_stages_;
  }
  // `bytes` more of the stage are passed; raises LoadCancelled once the load is cancelled.
  void Advance(std::uint64_t bytes) {
    stage_done_ += bytes;
    Advanced();
    ThrowIfCancelled();
  }
  // The stage has reached its end (a pass may have skipped bytes, such as a header's).
  void FinishStage() {
    stage_done_ = stage_bytes_.load();
    Advanced();
  }

  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }
  void ThrowIfCancelled() const {
    if (cancelled_) throw LoadCancelled();
  }

  // The share of the whole load done so far, from 0 to 1. A stage read in several passes (a text
  // surveyed before its values are read) counts as done once its first pass ends.
  double Fraction() const {
    const int begun = begun_stages_;
    if (begun == 0) return 0;
    const std::uint64_t bytes = stage_bytes_;
    const double stage = bytes == 0 ? 1 : std::min(1.0, static_cast<double>(stage_done_) / bytes);
    return std::min(1.0, (begun - 1 + stage) / stages_);
  }

 protected:
  // Told on the loading thread after each advance; nothing by default (a window polls Fraction()).
  virtual void Advanced() {}

 private:
  const int stages_;
  std::atomic<int> begun_stages_{0};
  std::atomic<std::uint64_t> stage_bytes_{0};
  std::atomic<std::uint64_t> stage_done_{0};
  std::atomic<bool> cancelled_{false};
};

// Advances a progress (when there is one) every few MB of one pass over a text: asked at every line
// with the bytes still ahead, it costs a comparison.
class ProgressMeter {
 public:
  ProgressMeter(LoadProgress* progress, std::size_t bytes)
      : progress_(progress), unreported_(bytes), next_report_(NextReport(bytes)) {}

  void Ahead(std::size_t rest) {
    if (rest > next_report_ || !progress_) return;
    progress_->Advance(unreported_ - rest);
    unreported_ = rest;
    next_report_ = NextReport(rest);
  }

 private:
  static constexpr std::size_t kStep = std::size_t{4} << 20;
  static std::size_t NextReport(std::size_t rest) { return rest > kStep ? rest - kStep : 0; }

  LoadProgress* progress_;
  std::size_t unreported_;
  std::size_t next_report_;
};

}  // namespace varnoka
