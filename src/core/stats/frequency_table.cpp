#include "core/stats/frequency_table.h"

#include <algorithm>
#include <cstdlib>

#include "core/text/errors.h"
#include "core/text/number_text.h"
#include "core/stats/class_arithmetic.h"

namespace varnoka {
namespace {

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

// One set's counts in one row: the class's (or the total's) frequency, the running sum up to the class,
// and the count N that relative frequencies are taken of.
struct SetCounts {
  std::int64_t frequency = 0;
  std::int64_t cumulative = 0;
  std::int64_t n = 0;
};

// The counts of one row: the first set's and, in a comparison, the compared set's.
struct RowCounts {
  bool total;  // a row after the classes (表に入らないデータ, 合計): no cumulative cells
  SetCounts first;
  std::optional<SetCounts> compared;
};

// Appends the cell that `cell` makes of the first set's counts and, in a comparison, the compared set's.
template <typename MakeCell>
void AppendPerSet(std::vector<std::string>& row, const RowCounts& counts, MakeCell cell) {
  row.push_back(cell(counts.first));
  if (counts.compared) row.push_back(cell(*counts.compared));
}

// Appends the header of a column of each set: in a comparison once per set, headed with the set's name.
void AppendHeaderPerSet(std::vector<std::string>& header, const std::string& text,
                        const std::optional<ComparedSet>& compared) {
  if (!compared) return header.push_back(text);
  header.push_back(text + "(" + compared->first_name + ")");
  header.push_back(text + "(" + compared->name + ")");
}

std::vector<std::string> HeaderRow(const TableRequest& request, const std::optional<ComparedSet>& compared) {
  const TableColumns& columns = request.columns;
  std::vector<std::string> header{ClassHeader(request.x_unit)};
  if (columns.class_mark) header.push_back(WithUnit("階級値", request.x_unit));
  AppendHeaderPerSet(header, FrequencyHeader(request.y_unit), compared);
  if (columns.relative) AppendHeaderPerSet(header, RelativeHeader(columns.relative_form), compared);
  if (columns.cumulative) AppendHeaderPerSet(header, WithUnit("累積度数", request.y_unit), compared);
  if (columns.cumulative_relative)
    AppendHeaderPerSet(header, CumulativeRelativeHeader(columns.relative_form), compared);
  return header;
}

// One row of the table: `first` is the class or "合計", `mark` the class mark ("" in the total row),
// and the cells after it come from the counts, the cumulative ones empty in the total row.
std::vector<std::string> Row(std::string first, std::string mark, const RowCounts& counts,
                             const TableColumns& columns) {
  const RelativeForm form = columns.relative_form;
  std::vector<std::string> row{std::move(first)};
  if (columns.class_mark) row.push_back(std::move(mark));
  AppendPerSet(row, counts, [](const SetCounts& set) { return std::to_string(set.frequency); });
  if (columns.relative)
    AppendPerSet(row, counts,
                 [form](const SetCounts& set) { return RelativeFrequencyText(set.frequency, set.n, form); });
  if (columns.cumulative)
    AppendPerSet(row, counts, [&counts](const SetCounts& set) {
      return counts.total ? std::string() : std::to_string(set.cumulative);
    });
  if (columns.cumulative_relative)
    AppendPerSet(row, counts, [&counts, form](const SetCounts& set) {
      return counts.total ? std::string() : RelativeFrequencyText(set.cumulative, set.n, form);
    });
  return row;
}

// The mean and the modes as a pupil reads them from the table: Σ 階級値 × 度数 ÷ the values in the
// classes, exact and rounded once to 15 digits, and the class marks of the largest frequency.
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
  std::vector<LabelledValue> rows{{"平均値(度数分布表)", RoundedQuotient(marks_sum, counted).Text()}};
  std::vector<std::string> modes;
  for (std::size_t r = 1; r < frequencies.size(); ++r)
    if (frequencies[r] == largest) modes.push_back(marks[r].Text());
  for (std::size_t j = 0; j < modes.size(); ++j)
    rows.push_back({"最頻値(度数分布表)" + (modes.size() == 1 ? "" : std::to_string(j + 1)), modes[j]});
  return rows;
}

// A class's frequency into one set's counts: its frequency and the running sum up to it.
void AddClass(SetCounts& set, std::int64_t frequency) {
  set.frequency = frequency;
  set.cumulative += frequency;
}

// The range warnings of both sets, the compared set's headed with its name.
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
  if (request.data_count < 1) throw InputError(kDataCountMessage);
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
  RowCounts row_counts{.total = false, .first = {.n = request.data_count}, .compared = std::nullopt};
  if (compared) row_counts.compared = SetCounts{.n = static_cast<std::int64_t>(compared->sorted.size())};
  for (std::int32_t r = 1; r <= classes; ++r) {
    AddClass(row_counts.first, counts.frequencies[r]);
    if (compared) AddClass(*row_counts.compared, compared_counts.frequencies[r]);
    table.rows.push_back(Row(boundary_texts[r - 1] + "～" + boundary_texts[r],
                             request.columns.class_mark ? marks[r].Text() : std::string(), row_counts,
                             request.columns));
  }
  row_counts.total = true;
  // Values outside the classes get a row of their own, so that every column adds up to its total.
  if (counts.Outside() > 0 || compared_counts.Outside() > 0) {
    row_counts.first.frequency = counts.Outside();
    if (compared) row_counts.compared->frequency = compared_counts.Outside();
    table.rows.push_back(Row(kOutsideClassesLabel, "", row_counts, request.columns));
  }
  row_counts.first.frequency = row_counts.first.n;
  if (compared) row_counts.compared->frequency = row_counts.compared->n;
  table.rows.push_back(Row(kTotalLabel, "", row_counts, request.columns));
  table.grouped_values = GroupedValues(marks, counts.frequencies);
  table.frequencies = std::move(counts.frequencies);
  table.range_warning = RangeWarnings(counts, compared, compared_counts);
  if (compared) {
    table.compared_grouped_values = GroupedValues(marks, compared_counts.frequencies);
    table.compared_frequencies = std::move(compared_counts.frequencies);
  }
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
  const char* first_line = below == 0   ? "最後の階級より大きいデータがあります"
                           : above == 0 ? "最初の階級より小さいデータがあります"
                                        : "最初の階級より小さいデータや最後の階級より大きいデータがあります";
  return std::string(first_line) + "\n表に入らないデータが " + std::to_string(below + above) + " 個あります";
}

std::string ClassHeader(const std::string& x_unit) { return WithUnit("以上　未満", x_unit); }

std::string FrequencyHeader(const std::string& y_unit) { return WithUnit("度数", y_unit); }

std::string RelativeFrequencyText(std::int64_t count, std::int64_t n, RelativeForm form) {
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

}  // namespace varnoka
