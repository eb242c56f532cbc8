#include "data/data_file.h"

#include <algorithm>
#include <future>

#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/text_file.h"

namespace varnoka {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfFileMark = '\x1A';
constexpr std::string_view kNoData = "データが入っていません";

// How many of the lines that are not numbers a survey keeps, for a message to list.
constexpr std::size_t kListedLines = 10;

// Files at least this large are parsed in two halves on two threads.
constexpr std::size_t kBytesForTwoThreads = 1 << 20;

// The lines of a text, each without its LF, CR LF or lone CR; a last line without a line end
// counts, an empty end of the text does not.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : rest_(text) {}

  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    std::size_t length = 0;
    while (length < rest_.size() && rest_[length] != '\n' && rest_[length] != '\r') ++length;
    line = rest_.substr(0, length);
    const bool cr_lf = length + 1 < rest_.size() && rest_[length] == '\r' && rest_[length + 1] == '\n';
    rest_.remove_prefix(std::min(length + (cr_lf ? 2 : 1), rest_.size()));
    ++line_number_;
    return true;
  }

  // The number of the line Next returned last, counted from 1.
  std::size_t LineNumber() const { return line_number_; }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
  std::size_t line_number_ = 0;
};

// Where the line after position `at` begins; npos when none does.
std::size_t NextLineStart(std::string_view text, std::size_t at) {
  const std::size_t end = text.find_first_of("\r\n", at);
  if (end == std::string_view::npos) return end;
  return text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
}

// How lines are cut into cells: not at all (the line is its one cell), or at separators.
class CellSplitter {
 public:
  static CellSplitter WholeLines() { return CellSplitter({}); }

  // At commas, tabs and semicolons; not at commas where the comma is the decimal separator.
  static CellSplitter Columns(std::string_view decimal_separator) {
    return CellSplitter(decimal_separator == "," ? "\t;" : "\t;,");
  }

  bool Cuts(std::string_view line) const { return line.find_first_of(separators_) != std::string_view::npos; }

  // The cell at `column`; empty when the line has fewer cells.
  std::string_view Cell(std::string_view line, std::size_t column) const {
    if (separators_.empty()) return column == 0 ? line : std::string_view();
    for (; column > 0; --column) {
      const std::size_t end = line.find_first_of(separators_);
      if (end == std::string_view::npos) return {};
      line.remove_prefix(end + 1);
    }
    return Unquoted(line.substr(0, line.find_first_of(separators_)));
  }

  std::vector<std::string_view> Cells(std::string_view line) const {
    if (separators_.empty()) return {line};
    std::vector<std::string_view> cells;
    for (;;) {
      const std::size_t end = line.find_first_of(separators_);
      cells.push_back(Unquoted(line.substr(0, end)));
      if (end == std::string_view::npos) return cells;
      line.remove_prefix(end + 1);
    }
  }

 private:
  explicit CellSplitter(std::string_view separators) : separators_(separators) {}

  // A cell of a spreadsheet's CSV without the blanks and the quotes around it.
  static std::string_view Unquoted(std::string_view cell) {
    const std::size_t begin = cell.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    cell = cell.substr(begin, cell.find_last_not_of(" \t") + 1 - begin);
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return cell;
  }

  std::string_view separators_;
};

// Whether the text is empty or only spaces and tabs; a value's first character answers at once.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Reads one cell as a number: ASCII as it is, other text in its half-width form, which is then
// also the text the value shows with.
class CellReader {
 public:
  CellReader(std::string_view decimal_separator, bool text_is_ascii)
      : separator_(decimal_separator), text_is_ascii_(text_is_ascii) {}

  // Reads `cell`; false when it is blank.
  bool Read(std::string_view cell) {
    shown_ = cell;
    if (!text_is_ascii_ && !IsAscii(cell)) shown_ = half_width_ = HalfWidthNumberText(cell);
    if (IsBlank(shown_)) return false;
    value_ = ParseFloat(shown_, separator_);
    return true;
  }

  const std::optional<double>& Value() const { return value_; }
  std::string_view Shown() const { return shown_; }
  std::string_view Separator() const { return separator_; }

 private:
  std::string_view separator_;
  bool text_is_ascii_;
  std::string half_width_;
  std::string_view shown_;
  std::optional<double> value_;
};

// The first line that is not blank, when none of its cells is a number: a header such as
// "身長(cm)" or "名前,身長". `rest` is the text after it, or the whole text when there is no header.
struct Header {
  std::string_view line;
  std::size_t line_number = 0;
  std::string_view rest;
};

Header FindHeader(std::string_view text, const CellSplitter& splitter, CellReader reader) {
  LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    bool blank = true;
    bool number = false;
    for (const std::string_view cell : splitter.Cells(line)) {
      if (!reader.Read(cell)) continue;
      blank = false;
      number = number || reader.Value();
    }
    if (blank) continue;
    if (!number) return {line, lines.LineNumber(), lines.Rest()};
    break;
  }
  return {{}, 0, text};
}

// What the cells of one column hold, past the header and without its blank cells.
struct ColumnSurvey {
  std::size_t numbers = 0;
  std::size_t not_numbers = 0;
  std::vector<NotANumberLine> first_not_numbers;  // at most kListedLines

  bool IsNumeric() const { return numbers > 0 && not_numbers == 0; }
};

struct TextSurvey {
  CellSplitter splitter;
  Header header;
  std::vector<ColumnSurvey> columns;
};

TextSurvey Survey(std::string_view text, const CellSplitter& splitter, CellReader reader) {
  TextSurvey survey{splitter, FindHeader(text, splitter, reader), {}};
  LineCursor lines(survey.header.rest);
  std::string_view line;
  while (lines.Next(line)) {
    const std::vector<std::string_view> cells = splitter.Cells(line);
    if (survey.columns.size() < cells.size()) survey.columns.resize(cells.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (!reader.Read(cells[c])) continue;
      ColumnSurvey& column = survey.columns[c];
      if (reader.Value()) {
        ++column.numbers;
      } else if (++column.not_numbers <= kListedLines) {
        column.first_not_numbers.push_back(
            {survey.header.line_number + lines.LineNumber(), std::string(cells[c])});
      }
    }
  }
  return survey;
}

// The text read line by line, or, when a line that is not a number holds separators, cut into
// columns: a pasted row or a spreadsheet's CSV.
TextSurvey SurveyText(std::string_view text, const CellReader& reader) {
  TextSurvey lines = Survey(text, CellSplitter::WholeLines(), reader);
  const CellSplitter columns = CellSplitter::Columns(reader.Separator());
  const bool cut = !lines.columns.empty() && lines.columns.front().not_numbers > 0 &&
                   columns.Cuts(lines.columns.front().first_not_numbers.front().text);
  return cut ? Survey(text, columns, reader) : lines;
}

std::vector<std::size_t> NumericColumns(const TextSurvey& survey) {
  std::vector<std::size_t> numeric;
  for (std::size_t c = 0; c < survey.columns.size(); ++c)
    if (survey.columns[c].IsNumeric()) numeric.push_back(c);
  return numeric;
}

// When no column is numeric: the one with the most numbers, whose lines that are not numbers keep
// the data from loading; none when there is no number at all.
const ColumnSurvey* ColumnAtFault(const TextSurvey& survey) {
  const auto most =
      std::max_element(survey.columns.begin(), survey.columns.end(),
                       [](const ColumnSurvey& a, const ColumnSurvey& b) { return a.numbers < b.numbers; });
  return most == survey.columns.end() || most->numbers == 0 ? nullptr : &*most;
}

[[noreturn]] void RaiseNotANumber(const TextSurvey& survey) {
  const ColumnSurvey* const column = ColumnAtFault(survey);
  if (!column) throw InputError(std::string(kNoData));
  const NotANumberLine& line = column->first_not_numbers.front();
  throw InputError(std::to_string(line.number) + " 行目の「" + TextForMessage(line.text) +
                   "」は数ではありません。");
}

std::vector<std::string> ColumnNames(const TextSurvey& survey, const std::vector<std::size_t>& columns) {
  const std::vector<std::string_view> header = survey.splitter.Cells(survey.header.line);
  std::vector<std::string> names;
  for (const std::size_t c : columns) {
    const bool named = c < header.size() && !HalfWidthNumberText(header[c]).empty();
    names.push_back(named ? std::string(header[c]) : std::to_string(c + 1) + "列目");
  }
  return names;
}

std::string SeveralColumnsMessage(const std::vector<std::string>& names) {
  std::string listed;
  for (std::size_t i = 0; i < names.size(); ++i)
    listed += (i > 0 ? "、" : "") + std::to_string(i + 1) + "「" + TextForMessage(names[i]) + "」";
  return "数の列が " + std::to_string(names.size()) + " つあります（" + listed + "）。使う列を選んでください";
}

std::optional<std::size_t> ChooseColumn(const TextSurvey& survey, const std::vector<std::size_t>& numeric,
                                        const ColumnChooser& choose_column) {
  if (numeric.size() == 1) return numeric.front();
  const std::vector<std::string> names = ColumnNames(survey, numeric);
  if (!choose_column) throw InputError(SeveralColumnsMessage(names));
  const std::optional<std::size_t> chosen = choose_column(names);
  if (!chosen) return std::nullopt;
  return numeric.at(*chosen);
}

// The values of a run of lines, and how the run ended.
struct LinesPart {
  LoadedData data;
  bool failed = false;  // at a cell that is not a number
  bool full = false;    // at the capacity
};

// Reads one column's cells until the end, the capacity or a cell that is not a number. `room` is
// the count of values the whole text may hold.
LinesPart ParseLines(std::string_view text, const CellSplitter& splitter, std::size_t column,
                     CellReader reader, std::size_t capacity, std::size_t room) {
  LinesPart part;
  // Room for the whole text's values, so that the second half joins without growing; untouched room
  // costs no memory.
  part.data.values.reserve(std::min(capacity, room));
  LineCursor lines(text);
  std::string_view line;
  while (part.data.values.size() < capacity && lines.Next(line)) {
    if (!reader.Read(splitter.Cell(line, column))) continue;
    if (!reader.Value()) {
      part.failed = true;
      return part;
    }
    part.data.values.push_back(*reader.Value());
    if (!IsGeneralFormatText(reader.Shown(), reader.Separator())) part.data.KeepText(reader.Shown());
  }
  part.full = part.data.values.size() >= capacity;
  return part;
}

// One column of the lines of `text`, read on two threads when the text is large; nothing when a
// cell within the capacity is not a number.
std::optional<LoadedData> ReadColumn(std::string_view text, const CellSplitter& splitter, std::size_t column,
                                     const CellReader& reader, std::size_t capacity) {
  // Every value takes two bytes at least: a digit and a line end.
  const std::size_t room = text.size() / 2 + 1;
  const std::size_t middle =
      text.size() < kBytesForTwoThreads ? std::string_view::npos : NextLineStart(text, text.size() / 2);
  if (middle == std::string_view::npos) {
    LinesPart all = ParseLines(text, splitter, column, reader, capacity, room);
    return all.failed ? std::nullopt : std::optional(std::move(all.data));
  }
  // The second half is read meanwhile; it counts only if the first half reaches its end.
  auto second = std::async(std::launch::async, ParseLines, text.substr(middle), std::cref(splitter), column,
                           reader, capacity, room);
  LinesPart first = ParseLines(text.substr(0, middle), splitter, column, reader, capacity, room);
  LinesPart rest = second.get();
  if (first.failed) return std::nullopt;
  if (first.full) return std::move(first.data);
  const std::size_t left = capacity - first.data.values.size();
  if (rest.failed && rest.data.values.size() < left) return std::nullopt;
  first.data.Append(rest.data, std::min(rest.data.values.size(), left));
  return std::move(first.data);
}

LoadedData WithValues(std::optional<LoadedData> data) {
  if (data->values.empty()) throw InputError(std::string(kNoData));
  return std::move(*data);
}

// The values of UTF-8 data text. Plain lines of numbers, the usual file, are read straight away;
// when a line is not a number, the whole text is surveyed to tell what it holds.
std::optional<LoadedData> ReadDataText(std::string_view text, bool text_is_ascii,
                                       const ColumnChooser& choose_column, std::size_t capacity) {
  const CellReader reader(LocaleDecimalSeparator(), text_is_ascii);
  const CellSplitter lines = CellSplitter::WholeLines();
  std::optional<LoadedData> data =
      ReadColumn(FindHeader(text, lines, reader).rest, lines, 0, reader, capacity);
  if (data) return WithValues(std::move(data));

  const TextSurvey survey = SurveyText(text, reader);
  const std::vector<std::size_t> numeric = NumericColumns(survey);
  if (numeric.empty()) RaiseNotANumber(survey);
  const std::optional<std::size_t> column = ChooseColumn(survey, numeric, choose_column);
  if (!column) return std::nullopt;
  return WithValues(ReadColumn(survey.header.rest, survey.splitter, *column, reader, capacity));
}

// The bytes without a UTF-8 byte-order mark and a final end-of-file mark.
std::string_view WithoutMarks(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (bytes.ends_with(kEndOfFileMark)) bytes.remove_suffix(1);
  return bytes;
}

}  // namespace

std::string LoadedData::Text(std::size_t index) const {
  const auto kept = std::lower_bound(kept_indices_.begin(), kept_indices_.end(), index);
  if (kept == kept_indices_.end() || *kept != index) return FormatGeneral(values[index]);
  const auto k = static_cast<std::size_t>(kept - kept_indices_.begin());
  const std::size_t begin = k == 0 ? 0 : kept_ends_[k - 1];
  return kept_chars_.substr(begin, kept_ends_[k] - begin);
}

void LoadedData::KeepText(std::string_view text) {
  kept_indices_.push_back(static_cast<std::uint32_t>(values.size() - 1));
  kept_chars_ += text;
  kept_ends_.push_back(static_cast<std::uint32_t>(kept_chars_.size()));
}

void LoadedData::Append(const LoadedData& rest, std::size_t count) {
  const auto offset = static_cast<std::uint32_t>(values.size());
  const auto chars_offset = static_cast<std::uint32_t>(kept_chars_.size());
  values.insert(values.end(), rest.values.begin(), rest.values.begin() + static_cast<std::ptrdiff_t>(count));
  std::size_t k = 0;
  for (; k < rest.kept_indices_.size() && rest.kept_indices_[k] < count; ++k) {
    kept_indices_.push_back(offset + rest.kept_indices_[k]);
    kept_ends_.push_back(chars_offset + rest.kept_ends_[k]);
  }
  kept_chars_.append(rest.kept_chars_, 0, k == 0 ? 0 : rest.kept_ends_[k - 1]);
}

std::optional<LoadedData> ReadDataFile(const std::string& path, const ColumnChooser& choose_column,
                                       std::size_t capacity) {
  if (capacity == 0) return LoadedData();
  const std::string bytes = TextFileReader(path).ReadAll();
  std::string_view text = WithoutMarks(bytes);
  const bool text_is_ascii = IsAscii(text);
  std::string converted;
  if (!text_is_ascii && !IsUtf8(text)) text = converted = ShiftJisToUtf8(text);
  return ReadDataText(text, text_is_ascii, choose_column, capacity);
}

NotANumberLines FindNotANumberLines(std::string_view text) {
  const TextSurvey survey = SurveyText(text, CellReader(LocaleDecimalSeparator(), IsAscii(text)));
  const ColumnSurvey* const column = NumericColumns(survey).empty() ? ColumnAtFault(survey) : nullptr;
  if (!column) return {};
  return {column->first_not_numbers, column->not_numbers};
}

std::string DataFileBytes(std::string_view text) {
  std::string lines;
  lines.reserve(text.size() + text.size() / 4);
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return Utf8ToShiftJis(lines);
}

}  // namespace varnoka
