#include "stats/frequency_table.h"

#include <algorithm>
#include <cstdlib>

#include "platform/errors.h"
#include "platform/number_text.h"
#include "stats/class_arithmetic.h"

namespace varnoka {
namespace {

constexpr int kRowHeight = 26;
constexpr int kMaxTableHeight = 312;
constexpr std::int32_t kRowsBeforeScrolling = 10;

std::string WithUnit(std::string header, const std::string& unit) {
  return unit.empty() ? header : header + "(" + unit + ")";
}

std::vector<std::string> HeaderRow(const TableRequest& request) {
  std::vector<std::string> header{ClassHeader(request.x_unit), FrequencyHeader(request.y_unit)};
  if (request.relative) header.emplace_back(kRelativeFrequencyHeader);
  return header;
}

std::vector<std::string> ClassRow(const ClassScale& scale, std::int32_t r, std::int32_t frequency,
                                  const TableRequest& request) {
  std::vector<std::string> row{scale.BoundaryText(r - 1) + "～" + scale.BoundaryText(r),
                               std::to_string(frequency)};
  if (request.relative) row.push_back(RelativeFrequencyText(frequency, request.data_count));
  return row;
}

std::vector<std::string> TotalRow(const TableRequest& request) {
  std::vector<std::string> total{kTotalLabel, std::to_string(request.data_count)};
  if (request.relative) total.emplace_back(kTotalPercent);
  return total;
}

}  // namespace

FrequencyTable MakeFrequencyTable(const TableRequest& request, std::span<const double> sorted) {
  if (request.first_bound > request.maximum) throw InputError(kFirstBoundAboveDataMessage);
  const ClassScale scale(request.first_bound, request.width);
  const std::int32_t classes = scale.Count(request.maximum);
  if (classes > kMaxClassCount) throw TableWarning(kTooManyClassesWarning);
  const std::vector<double> boundaries = scale.Boundaries(classes);
  ClassCounts counts = CountClasses(sorted, boundaries);

  FrequencyTable table;
  table.rows.reserve(static_cast<std::size_t>(classes) + 2);
  table.rows.push_back(HeaderRow(request));
  for (std::int32_t r = 1; r <= classes; ++r)
    table.rows.push_back(ClassRow(scale, r, counts.frequencies[r], request));
  table.rows.push_back(TotalRow(request));
  table.frequencies = std::move(counts.frequencies);
  table.range_warning = RangeWarning(counts.below, counts.above);
  return table;
}

ClassCounts CountClasses(std::span<const double> values, std::span<const double> boundaries) {
  ClassCounts counts;
  counts.frequencies.assign(std::max<std::size_t>(boundaries.size(), 1), 0);
  auto below_boundary = [&values](double boundary) {
    return std::lower_bound(values.begin(), values.end(), boundary) - values.begin();
  };
  std::int64_t previous = boundaries.empty() ? 0 : below_boundary(boundaries.front());
  counts.below = previous;
  for (std::size_t r = 1; r < boundaries.size(); ++r) {
    const std::int64_t below = below_boundary(boundaries[r]);
    counts.frequencies[r] = static_cast<std::int32_t>(below - previous);
    previous = below;
  }
  counts.above = static_cast<std::int64_t>(values.size()) - previous;
  return counts;
}

std::optional<std::string> RangeWarning(std::int64_t below, std::int64_t above) {
  if (below == 0 && above == 0) return std::nullopt;
  const char* first_line = below == 0   ? "上限以上のデータがあります"
                           : above == 0 ? "下限以下のデータがあります"
                                        : "下限以下のデータや上限以上のデータがあります";
  return std::string(first_line) + "\n表に入らないデータが " + std::to_string(below + above) + " 個あります";
}

std::string ClassHeader(const std::string& x_unit) { return WithUnit("以上　未満", x_unit); }

std::string FrequencyHeader(const std::string& y_unit) { return WithUnit("度数", y_unit); }

std::string RelativeFrequencyText(std::int32_t count, std::int32_t n) {
  if (n == 0) RaiseDivisionByZero(count == 0);
  // Tenths of a percent, count · 1000 / n, rounded half up on the magnitudes.
  const std::int64_t magnitude = std::abs(std::int64_t{count}) * 1000;
  const std::int64_t divisor = std::abs(std::int64_t{n});
  const std::int64_t tenths = (2 * magnitude + divisor) / (2 * divisor);
  return FormatScaled((count < 0) != (n < 0) ? -tenths : tenths, 1);
}

int TableHeight(std::int32_t class_rows) {
  return class_rows < kRowsBeforeScrolling ? kRowHeight * (class_rows + 2) : kMaxTableHeight;
}

}  // namespace varnoka
