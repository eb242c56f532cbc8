#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graph/kihongraph.h"

namespace varnoka {

// The frequency distribution table: what goes into its cells, computed without the window.

// More classes than this are refused: the table would be unreadable, and a tiny width would
// otherwise ask for millions of rows. It is the graphs' limit, so a table that is built can be drawn.
inline constexpr std::int32_t kMaxClassCount = kMaxGraphClasses;
inline constexpr char kTooManyClassesWarning[] = "階級の数が多すぎます。階級の幅を大きくしてください。";
inline constexpr char kNoDataWarning[] = "まず保存データを選んでください";
inline constexpr char kRelativeFrequencyHeader[] = "相対度数(%)";
inline constexpr char kTotalLabel[] = "合計";
inline constexpr char kTotalPercent[] = "100.0";

// The data values of a data file, at most `capacity` of them: the lines before the first empty
// line, each converted like the load does. Lines beyond `capacity` are not read. Raises InOutError
// when the file cannot be read and ConversionError for a line that is not a number.
std::vector<double> ReadDataValues(const std::string& path, std::int32_t capacity);

// Class frequencies by the cumulative rule over `boundaries` (element r is boundary r): class r
// gets the values below boundary r that are not below boundary r − 1; values below boundary 1 all
// count in class 1, values at or above the last boundary nowhere. Element r of the result is the
// frequency of class r, element 0 is unused, as in countdata. Sorts the values once and counts by
// binary search.
countdata CountClasses(std::vector<double> values, std::span<const double> boundaries);

// The range warning for data below a or at or above the upper end U, if any.
std::optional<std::string> RangeWarning(double minimum, double maximum, double a, double upper);

// Header texts of columns 0 and 1, with the unit in parentheses when there is one.
std::string ClassHeader(const std::string& x_unit);
std::string FrequencyHeader(const std::string& y_unit);

// "lower～upper", both in general format.
std::string ClassLabel(double lower, double upper);

// count / n × 100 with one decimal. n = 0 raises FloatError as the division does.
std::string RelativeFrequencyText(std::int32_t count, std::int32_t n);

// Height of the table grid for the given number of class rows.
int TableHeight(std::int32_t class_rows);

}  // namespace varnoka
