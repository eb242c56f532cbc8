#include "core/stats/sort_values.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/files/side_by_side.h"

namespace varnoka {
namespace {

// Below this many values neither counting nor a second thread pays for itself.
constexpr std::size_t kLargeSize = 1 << 14;
// Counting is tried while the distinct values stay this few (and at most a quarter of the values):
// their table then stays in the processor's cache.
constexpr std::size_t kMaxDistinct = 1 << 15;

// A double's bits, and back; memcpy rather than std::bit_cast, which not every standard library has.
std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// How often each distinct value occurs, in an open-addressing table keyed by the value's bits.
class DistinctValueCounts {
 public:
  explicit DistinctValueCounts(std::size_t limit)
      : limit_(limit), slots_(std::bit_ceil(2 * limit)), shift_(64 - std::countr_zero(slots_.size())) {}

  // False once the value would be one distinct value more than the limit.
  bool Add(double value) {
    const auto bits = BitsOf(value);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = (bits * 0x9E3779B97F4A7C15u) >> shift_;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.count != 0 && slot.bits == bits) return ++slot.count, true;
      if (slot.count == 0) {
        if (distinct_ == limit_) return false;
        ++distinct_;
        slot = {bits, 1};
        return true;
      }
    }
  }

  // The distinct values with their counts, ascending.
  std::vector<std::pair<double, std::size_t>> Ascending() const {
    std::vector<std::pair<double, std::size_t>> counts;
    counts.reserve(distinct_);
    for (const Slot& slot : slots_)
      if (slot.count != 0) counts.emplace_back(FromBits(slot.bits), slot.count);
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return counts;
  }

 private:
  struct Slot {
    std::uint64_t bits = 0;
    std::size_t count = 0;
  };
  std::size_t limit_;
  std::size_t distinct_ = 0;
  std::vector<Slot> slots_;
  int shift_;
};

bool SortByCounting(std::span<double> values) {
  DistinctValueCounts counts(std::min(kMaxDistinct, values.size() / 4));
  for (const double value : values)
    if (!counts.Add(value)) return false;
  auto out = values.begin();
  for (const auto& [value, count] : counts.Ascending()) out = std::fill_n(out, count, value);
  return true;
}

void SortInTwoHalves(std::span<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  RunSideBySide([&] { std::sort(values.begin(), middle); }, [&] { std::sort(middle, values.end()); });
  std::inplace_merge(values.begin(), middle, values.end());
}

}  // namespace

void SortValues(std::span<double> values) {
  if (values.size() < kLargeSize) return std::sort(values.begin(), values.end());
  if (!SortByCounting(values)) SortInTwoHalves(values);
}

}  // namespace varnoka
