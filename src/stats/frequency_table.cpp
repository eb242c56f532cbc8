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

// The units of relative frequencies in each form: scale (count · scale / n) and decimals.
struct RelativeUnits {
  std::int64_t scale;
  int decimals;
};

RelativeUnits UnitsOf(RelativeForm form) {
  switch (form) {
    case RelativeForm::kDecimal2:
      return {100, 2};
    case RelativeForm::kDecimal3:
      return {1000, 3};
    case RelativeForm::kPercent:
      break;
  }
  return {1000, 1};  // tenths of a percent
}

// The counts of one row: the class's (or the total's) frequency, the running sum before the total,
// and the compared set's frequency in a comparison.
struct RowCounts {
  std::int64_t frequency;
  std::int64_t cumulative;
  bool total;
  std::int64_t compared_frequency = 0;
};

// Appends the first set's cell and, in a comparison, the compared set's after it.
void AppendPerSet(std::vector<std::string>& row, std::string first,
                  const std::optional<ComparedSet>& compared, std::string second) {
  row.push_back(std::move(first));
  if (compared) row.push_back(std::move(second));
}

// A header for one set: headed with its file name in a comparison.
std::string HeaderOfSet(const std::string& header, const std::optional<ComparedSet>& compared,
                        const std::string& name) {
  return compared ? header + "(" + name + ")" : header;
}

std::vector<std::string> HeaderRow(const TableRequest& request, const std::optional<ComparedSet>& compared) {
  const TableColumns& columns = request.columns;
  std::vector<std::string> header{ClassHeader(request.x_unit)};
  if (columns.class_mark) header.push_back(WithUnit("階級値", request.x_unit));
  const std::string first_name = compared ? compared->first_name : "";
  const std::string second_name = compared ? compared->name : "";
  const std::string frequency = FrequencyHeader(request.y_unit);
  AppendPerSet(header, HeaderOfSet(frequency, compared, first_name), compared,
               HeaderOfSet(frequency, compared, second_name));
  const std::string relative = RelativeHeader(columns.relative_form);
  if (columns.relative)
    AppendPerSet(header, HeaderOfSet(relative, compared, first_name), compared,
                 HeaderOfSet(relative, compared, second_name));
  if (columns.cumulative) header.push_back(WithUnit("累積度数", request.y_unit));
  if (columns.cumulative_relative) header.push_back(CumulativeRelativeHeader(columns.relative_form));
  return header;
}

// One row of the table: `first` is the class or "合計", `mark` the class mark ("" in the total row),
// and the cells after the frequency come from the counts, the cumulative ones empty in the total row.
std::vector<std::string> Row(std::string first, std::string mark, const RowCounts& counts,
                             const TableRequest& request, const std::optional<ComparedSet>& compared) {
  const TableColumns& columns = request.columns;
  const RelativeForm form = columns.relative_form;
  std::vector<std::string> row{std::move(first)};
  if (columns.class_mark) row.push_back(std::move(mark));
  AppendPerSet(row, std::to_string(counts.frequency), compared, std::to_string(counts.compared_frequency));
  if (columns.relative)
    AppendPerSet(
        row, RelativeFrequencyText(counts.frequency, request.data_count, form), compared,
        compared ? RelativeFrequencyText(counts.compared_frequency, compared->sorted.size(), form) : "");
  if (columns.cumulative) row.push_back(counts.total ? "" : std::to_string(counts.cumulative));
  if (columns.cumulative_relative)
    row.push_back(counts.total ? "" : RelativeFrequencyText(counts.cumulative, request.data_count, form));
  return row;
}

// The mean and the modes as a pupil reads them from the table: Σ 階級値 × 度数 ÷ the values in the
// classes, and the class marks of the largest frequency.
// Element r of `marks` and of `frequencies` is class r's; element 0 is unused.
std::vector<LabelledValue> GroupedValues(const std::vector<ExactDecimal>& marks,
                                         const ClassFrequencies& frequencies) {
  ExactDecimal marks_sum;
  std::int64_t counted = 0;
  std::int32_t largest = 0;
  for (std::size_t r = 1; r < frequencies.size(); ++r) {
    marks_sum = marks_sum + marks[r] * frequencies[r];
    counted += frequencies[r];
    largest = std::max(largest, frequencies[r]);
  }
  if (counted == 0) return {};
  std::vector<LabelledValue> rows{
      {"平均値(度数分布表)", FormatGeneral(marks_sum.ToDouble() / static_cast<double>(counted))}};
  std::vector<std::string> modes;
  for (std::size_t r = 1; r < frequencies.size(); ++r)
    if (frequencies[r] == largest) modes.push_back(marks[r].Text());
  for (std::size_t j = 0; j < modes.size(); ++j)
    rows.push_back({"最頻値(度数分布表)" + (modes.size() == 1 ? "" : std::to_string(j + 1)), modes[j]});
  return rows;
}

// The range warnings of both sets, the compared set's headed with its file name.
std::optional<std::string> RangeWarnings(const ClassCounts& counts,
                                         const std::optional<ComparedSet>& compared,
                                         const ClassCounts& compared_counts) {
  std::optional<std::string> first = RangeWarning(counts.below, counts.above);
  std::optional<std::string> second = RangeWarning(compared_counts.below, compared_counts.above);
  if (!compared || !second) return first;
  const std::string named = compared->name + ": " + *second;
  return first ? *first + "\n" + named : named;
}

}  // namespace

FrequencyTable MakeFrequencyTable(const TableRequest& request, std::span<const double> sorted,
                                  const std::optional<ComparedSet>& compared) {
  if (request.first_bound > request.maximum) throw InputError(kFirstBoundAboveDataMessage);
  const ClassScale scale(request.first_bound, request.width);
  const std::int32_t classes = scale.Count(request.maximum);
  if (classes > kMaxClassCount) throw TableWarning(kTooManyClassesWarning);
  const std::vector<double> boundaries = scale.Boundaries(classes);
  ClassCounts counts = CountClasses(sorted, boundaries);
  ClassCounts compared_counts =
      CountClasses(compared ? compared->sorted : std::span<const double>(), boundaries);

  // Each boundary's text and each class mark once, for the rows and the values read from the table.
  std::vector<std::string> boundary_texts(static_cast<std::size_t>(classes) + 1);
  std::vector<ExactDecimal> marks(boundary_texts.size());
  for (std::int32_t r = 0; r <= classes; ++r) {
    boundary_texts[r] = scale.BoundaryText(r);
    if (r > 0) marks[r] = scale.ClassMark(r);
  }

  FrequencyTable table;
  table.rows.reserve(static_cast<std::size_t>(classes) + 2);
  table.rows.push_back(HeaderRow(request, compared));
  std::int64_t cumulative = 0;
  for (std::int32_t r = 1; r <= classes; ++r) {
    cumulative += counts.frequencies[r];
    table.rows.push_back(Row(boundary_texts[r - 1] + "～" + boundary_texts[r],
                             request.columns.class_mark ? marks[r].Text() : std::string(),
                             {counts.frequencies[r], cumulative, false, compared_counts.frequencies[r]},
                             request, compared));
  }
  const auto compared_total = static_cast<std::int64_t>(compared ? compared->sorted.size() : 0);
  table.rows.push_back(
      Row(kTotalLabel, "", {request.data_count, 0, true, compared_total}, request, compared));
  table.grouped_values = GroupedValues(marks, counts.frequencies);
  table.frequencies = std::move(counts.frequencies);
  table.range_warning = RangeWarnings(counts, compared, compared_counts);
  if (compared) table.compared_frequencies = std::move(compared_counts.frequencies);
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

std::string RelativeFrequencyText(std::int64_t count, std::int64_t n, RelativeForm form) {
  if (n == 0) RaiseDivisionByZero(count == 0);
  // count · scale / n, rounded half up on the magnitudes.
  const RelativeUnits units = UnitsOf(form);
  const std::int64_t magnitude = std::abs(count) * units.scale;
  const std::int64_t divisor = std::abs(n);
  const std::int64_t rounded = (2 * magnitude + divisor) / (2 * divisor);
  return FormatScaled((count < 0) != (n < 0) ? -rounded : rounded, units.decimals);
}

std::string RelativeHeader(RelativeForm form) {
  return form == RelativeForm::kPercent ? "相対度数(%)" : "相対度数";
}

std::string CumulativeRelativeHeader(RelativeForm form) {
  return form == RelativeForm::kPercent ? "累積相対度数(%)" : "累積相対度数";
}

int TableHeight(std::int32_t class_rows) {
  return class_rows < kRowsBeforeScrolling ? kRowHeight * (class_rows + 2) : kMaxTableHeight;
}

}  // namespace varnoka
