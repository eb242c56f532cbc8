#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/stats/class_frequencies.h"
#include "core/stats/representative_values.h"

namespace varnoka {

// The frequency distribution table: what goes into its cells, computed without the window.

inline constexpr char kTooManyClassesWarning[] = "階級の数が多すぎます。階級の幅を大きくしてください。";
inline constexpr char kNoDataWarning[] = "まず保存データを選んでください";
inline constexpr char kFirstBoundAboveDataMessage[] =
    "「最初の階級の最小値」がデータの最大値より大きいので、表に入るデータがありません。";
inline constexpr char kTotalLabel[] = "合計";
inline constexpr char kOutsideClassesLabel[] = "表に入らないデータ";

// A table that is not built, with the warning that says why (shown under the title "警告").
class TableWarning : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How relative frequencies are written: in percent with one decimal, or as a decimal with 2 or 3
// places, always rounded half up.
enum class RelativeForm { kPercent, kDecimal2, kDecimal3 };

// The columns a table has besides the class and the frequency, in the order they appear: 階級値
// before the frequency, then 相対度数, 累積度数, 累積相対度数.
struct TableColumns {
  bool class_mark = false;
  bool relative = false;
  bool cumulative = false;
  bool cumulative_relative = false;
  RelativeForm relative_form = RelativeForm::kPercent;

  friend bool operator==(const TableColumns&, const TableColumns&) = default;
};

// What the pupil asked for: first-class bound a, class width w, the count N of the total row, the
// units of the header and the columns; and the data's maximum, which fixes the class count.
struct TableRequest {
  double first_bound = 0;
  double width = 0;
  double maximum = 0;
  std::int32_t data_count = 0;
  std::string x_unit{};
  std::string y_unit{};
  TableColumns columns{};
};

// The cells of the table row by row (header, one row per class, 表に入らないデータ when values fall
// outside the classes, total), the frequencies (element r is class r's, element 0 unused, as in
// ClassFrequencies) and the range warning, if any.
struct FrequencyTable {
  std::vector<std::vector<std::string>> rows;
  ClassFrequencies frequencies;
  // The compared set's frequencies over the same classes; empty without a compared set.
  ClassFrequencies compared_frequencies;
  std::optional<std::string> range_warning;
  // "平均値(度数分布表)" and "最頻値(度数分布表)" (numbered when classes tie), taken from the class
  // marks and frequencies; none when no value falls in a class.
  std::vector<LabelledValue> grouped_values;
  // The same read from the compared set's frequencies; empty without a compared set.
  std::vector<LabelledValue> compared_grouped_values;

  std::int32_t ClassCount() const { return static_cast<std::int32_t>(frequencies.size()) - 1; }
};

// A second set of values compared with the first in the same classes: the names of the sets ("1組",
// "2組") that head their columns, and the second set's values sorted ascending.
struct ComparedSet {
  std::string first_name{};
  std::string name{};
  std::span<const double> sorted{};
};

// The whole table of the values, given sorted ascending; with a compared set, each column of the first
// set (度数, 相対度数, 累積度数, 累積相対度数) is headed with its name and followed by the compared set's,
// over the same classes. Raises TableWarning
// with kTooManyClassesWarning above kMaxClassCount classes, InputError for a width of 0 or below, for a first
// bound above the maximum (no class) and for boundaries that ClassScale::Boundaries refuses (beyond the range
// of doubles, too fine to tell apart, more than 15 digits) and, with kDataCountMessage, for a data count
// below 1. The compared set holds at least one value.
FrequencyTable MakeFrequencyTable(const TableRequest& request, std::span<const double> sorted,
                                  const std::optional<ComparedSet>& compared = std::nullopt);

// Class frequencies of values sorted ascending over `boundaries` (element r is boundary r), by
// binary search: class r holds the values from boundary r − 1, included, to boundary r, excluded.
// Values below the first boundary or at or above the last are in no class and counted apart.
struct ClassCounts {
  ClassFrequencies frequencies;  // element 0 unused
  std::int64_t below = 0;
  std::int64_t above = 0;

  std::int64_t Outside() const { return below + above; }
};
ClassCounts CountClasses(std::span<const double> sorted, std::span<const double> boundaries);

// The range warning for values below the first class or at or above the end of the last, with how
// many values the table leaves out on its second line.
std::optional<std::string> RangeWarning(std::int64_t below, std::int64_t above);

// Header texts of columns 0 and 1, with the unit in parentheses when there is one.
std::string ClassHeader(const std::string& x_unit);
std::string FrequencyHeader(const std::string& y_unit);

// count / n in the given form, rounded half up (四捨五入) from the exact quotient: 1 of 80 is
// "1.3" in percent, 7 of 40 "0.18" with 2 places, 1 of 3 "0.333" with 3. Requires n ≠ 0.
std::string RelativeFrequencyText(std::int64_t count, std::int64_t n,
                                  RelativeForm form = RelativeForm::kPercent);

// The relative header: "相対度数(%)" in percent, "相対度数" as a decimal; and the cumulative one.
std::string RelativeHeader(RelativeForm form);
std::string CumulativeRelativeHeader(RelativeForm form);

}  // namespace varnoka
