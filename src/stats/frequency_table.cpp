#include "stats/frequency_table.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "stats/class_arithmetic.h"

namespace varnoka {
namespace {

constexpr int kRowHeight = 26;
constexpr int kMaxTableHeight = 312;
constexpr std::int32_t kRowsBeforeScrolling = 10;

std::string WithUnit(std::string header, const std::string& unit) {
  return unit.empty() ? header : header + "(" + unit + ")";
}

}  // namespace

std::vector<double> ReadDataValues(const std::string& path, std::int32_t capacity) {
  TextFileReader reader(path);
  std::vector<double> values;
  std::string line;
  while (static_cast<std::int64_t>(values.size()) < capacity && reader.ReadLine(line) && !line.empty())
    values.push_back(TextToFloat(ShiftJisToUtf8(line)));
  return values;
}

countdata CountClasses(std::vector<double> values, std::span<const double> boundaries) {
  std::sort(values.begin(), values.end());
  countdata frequencies(std::max<std::size_t>(boundaries.size(), 1), 0);
  std::int64_t previous = 0;
  for (std::size_t r = 1; r < boundaries.size(); ++r) {
    const std::int64_t below = std::lower_bound(values.begin(), values.end(), boundaries[r]) - values.begin();
    frequencies[r] = static_cast<std::int32_t>(below - previous);
    previous = below;
  }
  return frequencies;
}

std::optional<std::string> RangeWarning(double minimum, double maximum, double a, double upper) {
  if (minimum < a)
    return upper >= maximum ? "下限以下のデータがあります" : "下限以下のデータや上限以上のデータがあります";
  if (upper < maximum) return "上限以上のデータがあります";
  return std::nullopt;
}

std::string ClassHeader(const std::string& x_unit) { return WithUnit("以上　未満", x_unit); }

std::string FrequencyHeader(const std::string& y_unit) { return WithUnit("度数", y_unit); }

std::string ClassLabel(double lower, double upper) {
  return FormatGeneral(lower) + "～" + FormatGeneral(upper);
}

std::string RelativeFrequencyText(std::int32_t count, std::int32_t n) {
  if (n == 0) RaiseDivisionByZero(count == 0);
  return FormatFixed(static_cast<double>(count) / n * 100, 4, 1);
}

int TableHeight(std::int32_t class_rows) {
  return class_rows < kRowsBeforeScrolling ? kRowHeight * (class_rows + 2) : kMaxTableHeight;
}

}  // namespace varnoka
