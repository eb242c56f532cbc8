#include "core/data/data_file.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <tuple>

#include "core/data/data_cells.h"
#include "core/data/data_survey.h"
#include "core/data/load_messages.h"
#include "core/text/errors.h"
#include "core/text/number_text.h"
#include "core/files/side_by_side.h"
#include "core/files/text_file.h"
#include "core/text/utf16.h"

namespace varnoka {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char kEndOfFileMark = '\x1A';
constexpr std::string_view kNoData = "データが入っていません";
// Parts of read data that do not fit together: the read file cannot be taken.
constexpr char kPartsDoNotFitMessage[] = "読み込んだデータを受け取れませんでした";
// A file whose start holds several NUL bytes outside UTF-16 is no text (a spreadsheet's own file, a
// picture): it is refused at once instead of being searched for lines. A stray NUL in a text file is a
// character of a line that is not a number, which the pupil can mend.
constexpr char kNotTextMessage[] = "テキストファイルではないので読み込めません";
constexpr std::size_t kBinaryStart = 8192;
constexpr std::size_t kBinaryNulBytes = 4;

bool IsBinary(std::string_view bytes) {
  const std::string_view start = bytes.substr(0, kBinaryStart);
  return static_cast<std::size_t>(std::count(start.begin(), start.end(), '\0')) >= kBinaryNulBytes;
}

// Files at least this large are parsed in two halves side by side.
constexpr std::size_t kBytesForTwoHalves = 1 << 20;

// Which cells of a column a read takes.
enum class CellRule {
  kNumbersOnly,  // a cell that is not a number ends the read, failed
  kSkipOthers,   // total rows and cells that are not numbers are left out (a survey named them)
};

// The values of a run of lines, and how the run ended.
struct LinesPart {
  LoadedData data;
  bool failed = false;    // at a cell that is not a number
  bool too_many = false;  // past the capacity
};

// Reads one column's cells until the end, a cell that is not a number (by `rule`) or the value past
// the capacity. Values are reserved by the lines: `room` for the whole text, so that a second part
// joins without growing.
LinesPart ParseLines(std::string_view text, const CellSplitter& splitter, std::size_t column,
                     CellReader reader, CellRule rule, std::size_t capacity, std::size_t room,
                     LoadProgress* progress) {
  LinesPart part;
  part.data.values.reserve(std::min(room, capacity + 1));
  const CellSplitter columns = CellSplitter::Columns(reader.Separator());
  LineCursor lines(text);
  ProgressMeter meter(progress, text.size());
  std::string_view line;
  while (lines.Next(line)) {
    meter.Ahead(lines.Rest().size());
    if (rule == CellRule::kSkipOthers && IsTotalRow(line, columns, reader)) continue;
    const CellKind kind = reader.Read(splitter.Cell(line, column));
    if (kind == CellKind::kBlank) continue;
    if (kind != CellKind::kNumber) {
      if (rule == CellRule::kSkipOthers) continue;
      part.failed = true;
      return part;
    }
    part.data.values.push_back(reader.Value());
    if (!IsGeneralFormatText(reader.Shown(), reader.Separator())) part.data.KeepText(reader.Shown());
    if (part.data.values.size() > capacity) {
      part.too_many = true;
      return part;
    }
  }
  return part;
}

// One column of the lines of `text`, read in two halves when the text is large; nothing when a
// cell is not a number by `rule`. Raises InputError when there are more than `capacity` values.
std::optional<LoadedData> ReadColumn(std::string_view text, const CellSplitter& splitter, std::size_t column,
                                     const CellReader& reader, CellRule rule, std::size_t capacity,
                                     LoadProgress* progress) {
  const std::size_t middle =
      text.size() < kBytesForTwoHalves ? std::string_view::npos : NextLineStart(text, text.size() / 2);
  if (middle == std::string_view::npos) {
    LinesPart all = ParseLines(text, splitter, column, reader, rule, capacity, EstimateLines(text), progress);
    if (all.too_many) throw InputError(TooManyValuesMessage(capacity));
    return all.failed ? std::nullopt : std::optional(std::move(all.data));
  }
  const std::string_view first_half = text.substr(0, middle);
  const std::string_view second_half = text.substr(middle);
  const std::size_t first_lines = EstimateLines(first_half);
  const std::size_t second_lines = EstimateLines(second_half);
  LinesPart first;
  LinesPart rest;
  RunSideBySide(
      [&] {
        rest = ParseLines(second_half, splitter, column, reader, rule, capacity, second_lines, progress);
      },
      [&] {
        first = ParseLines(first_half, splitter, column, reader, rule, capacity, first_lines + second_lines,
                           progress);
      });
  if (first.failed || rest.failed) return std::nullopt;
  if (first.too_many || rest.too_many || first.data.values.size() + rest.data.values.size() > capacity)
    throw InputError(TooManyValuesMessage(capacity));
  first.data.Append(rest.data, rest.data.values.size());
  return std::move(first.data);
}

LoadedData WithValues(LoadedData data) {
  if (data.values.empty()) throw InputError(std::string(kNoData));
  return data;
}

// The columns whose values may be read: data columns of a text cut into columns; of one read line by
// line, its one column when every line is a number.
std::vector<std::size_t> DataColumns(const TextSurvey& survey) {
  std::vector<std::size_t> data;
  for (std::size_t c = 0; c < survey.columns.size(); ++c) {
    const ColumnSurvey& column = survey.columns[c];
    if (survey.cut ? column.IsData() : column.numbers > 0 && column.not_numbers == 0) data.push_back(c);
  }
  return data;
}

// When no column can be read: the one with the most numbers (mistyped ones counted), whose lines
// that are not numbers keep the data from loading; none when there is no number at all.
const ColumnSurvey* ColumnAtFault(const TextSurvey& survey) {
  const auto most = std::max_element(survey.columns.begin(), survey.columns.end(),
                                     [](const ColumnSurvey& a, const ColumnSurvey& b) {
                                       return a.numbers + a.mistyped < b.numbers + b.mistyped;
                                     });
  return most == survey.columns.end() || !most->HoldsNumbers() ? nullptr : &*most;
}

[[noreturn]] void RaiseNotANumber(const TextSurvey& survey) {
  const ColumnSurvey* const column = ColumnAtFault(survey);
  if (!column) throw InputError(std::string(kNoData));
  const NotANumberLines lines = column->LinesAtFault();
  const std::string message = column->too_large == 0 ? NotANumberMessage(lines.first, lines.count)
                                                     : UnloadableLinesMessage(lines.first, lines.count);
  if (lines.first.empty()) throw InputError(message);
  throw BadLineError(message, lines.first.front().number);
}

std::vector<ColumnPreview> Previews(const TextSurvey& survey, const std::vector<std::size_t>& columns) {
  std::vector<ColumnPreview> previews;
  for (const std::size_t c : columns)
    previews.push_back(
        {survey.ColumnName(c), survey.columns[c].first_values, survey.columns[c].RunningNumbers()});
  return previews;
}

std::optional<std::size_t> ChooseColumn(const TextSurvey& survey,
                                        const std::vector<std::size_t>& data_columns,
                                        const ColumnChooser& choose_column) {
  if (data_columns.size() == 1) return data_columns.front();
  const std::vector<ColumnPreview> previews = Previews(survey, data_columns);
  if (!choose_column) throw InputError(SeveralColumnsMessage(previews));
  const std::optional<std::size_t> chosen = choose_column(previews);
  if (!chosen) return std::nullopt;
  return data_columns.at(*chosen);
}

std::vector<std::string> Warnings(const TextSurvey& survey, std::size_t column) {
  std::vector<std::string> warnings;
  const ColumnSurvey& read = survey.columns[column];
  if (read.not_numbers > 0)
    warnings.push_back(
        LeftOutCellsWarning(survey.ColumnName(column), read.first_not_numbers, read.not_numbers));
  if (survey.total_rows > 0) warnings.push_back(TotalRowsWarning(survey.first_total_rows, survey.total_rows));
  return warnings;
}

// The values of a text that is not plain lines of numbers: what it holds is surveyed first.
std::optional<DataFileContents> ReadSurveyed(std::string_view text, const CellReader& reader,
                                             const ColumnChooser& choose_column, std::size_t capacity,
                                             LoadProgress* progress) {
  const TextSurvey survey = SurveyText(text, reader, progress);
  const std::vector<std::size_t> data_columns = DataColumns(survey);
  if (data_columns.empty()) RaiseNotANumber(survey);
  const std::optional<std::size_t> column = ChooseColumn(survey, data_columns, choose_column);
  if (!column) return std::nullopt;
  const ColumnSurvey& chosen = survey.columns[*column];
  if (chosen.too_large > 0)
    throw BadLineError(TooLargeMessage(chosen.first_too_large.front()),
                       chosen.first_too_large.front().number);
  if (chosen.numbers > capacity) throw InputError(TooManyValuesMessage(capacity));
  std::optional<LoadedData> data = ReadColumn(survey.header.rest, survey.splitter, *column, reader,
                                              CellRule::kSkipOthers, capacity, progress);
  return DataFileContents{WithValues(std::move(*data)),
                          survey.cut ? survey.ColumnName(*column) : std::string(), survey.Unit(*column),
                          Warnings(survey, *column)};
}

// The values of data text. Plain lines of numbers, the usual file, are read straight away; when a
// line is not a number, the whole text is surveyed to tell what it holds.
std::optional<DataFileContents> ReadDataText(std::string_view text, TextEncoding encoding,
                                             const ColumnChooser& choose_column, std::size_t capacity,
                                             LoadProgress* progress) {
  CellReader reader(LocaleDecimalSeparator(), encoding);
  const CellSplitter lines = CellSplitter::WholeLines();
  const Header header = FindHeader(text, lines, reader);
  std::optional<LoadedData> data =
      ReadColumn(header.rest, lines, 0, reader, CellRule::kNumbersOnly, capacity, progress);
  if (!data) return ReadSurveyed(text, reader, choose_column, capacity, progress);
  const std::string unit = header.cells.empty() ? std::string() : HeaderUnit(header.cells.front());
  return DataFileContents{WithValues(std::move(*data)), {}, unit, {}};
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::size_t LineCount(std::string_view text) {
  LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) {
  }
  return lines.LineNumber();
}

// The line of `bytes` (counted from 1) that keeps them from decoding: the first that is neither UTF-8
// nor Shift-JIS, so that a UTF-8 file with one stray byte is named where the byte is; else the first
// that is not Shift-JIS.
std::size_t UnreadableLine(std::string_view bytes) {
  std::size_t not_shift_jis = 0;
  LineCursor lines(bytes);
  std::string_view line;
  while (lines.Next(line)) {
    if (ShiftJisToUtf8(line)) continue;
    if (!IsUtf8(line)) return lines.LineNumber();
    if (not_shift_jis == 0) not_shift_jis = lines.LineNumber();
  }
  return std::max<std::size_t>(not_shift_jis, 1);
}

// Shift-JIS bytes as UTF-8, a megabyte of lines at a time, so that a binary file stops at its first
// piece instead of being converted whole. Raises naming the line that does not decode.
std::string DecodeShiftJis(std::string_view bytes) {
  constexpr std::size_t kPiece = 1 << 20;
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t first_line = 1; !bytes.empty();) {
    const std::string_view piece = bytes.substr(0, NextLineStart(bytes, kPiece));
    const std::optional<std::string> decoded = ShiftJisToUtf8(piece);
    if (!decoded) throw InputError(UnreadableMessage(first_line - 1 + UnreadableLine(piece)));
    text += *decoded;
    first_line += LineCount(piece);
    bytes.remove_prefix(piece.size());
  }
  return text;
}

// The bytes of a data file as UTF-8 text, decoded the same way for a load and for the editor: UTF-16
// after its byte-order mark; else the bytes themselves when they are UTF-8; Shift-JIS otherwise. The
// byte-order mark is left out, and binary bytes (IsBinary) are refused. Only what needs converting is
// copied.
class DecodedData {
 public:
  explicit DecodedData(std::string_view bytes) {
    for (const auto& [mark, order, encoding] :
         {std::tuple{kUtf16LittleEndianMark, std::endian::little, FileEncoding::kUtf16LittleEndian},
          std::tuple{kUtf16BigEndianMark, std::endian::big, FileEncoding::kUtf16BigEndian}}) {
      if (!bytes.starts_with(mark)) continue;
      Utf16Decoding decoded = DecodeUtf16(bytes.substr(mark.size()), order);
      if (decoded.unreadable_line > 0) throw InputError(UnreadableMessage(decoded.unreadable_line));
      converted_ = std::string(WithoutByteOrderMark(decoded.utf8));
      encoding_ = encoding;
      return;
    }
    bytes_ = WithoutByteOrderMark(bytes);
    if (IsBinary(bytes_)) throw InputError(kNotTextMessage);
    if (IsUtf8(bytes_)) {
      encoding_ = bytes.starts_with(kByteOrderMark) ? FileEncoding::kUtf8WithMark : FileEncoding::kUtf8;
      return;
    }
    converted_ = DecodeShiftJis(bytes_);
    encoding_ = FileEncoding::kShiftJis;
  }

  std::string_view Text() const { return converted_ ? std::string_view(*converted_) : bytes_; }
  FileEncoding Encoding() const { return encoding_; }

 private:
  std::optional<std::string> converted_;
  std::string_view bytes_;
  FileEncoding encoding_ = FileEncoding::kUtf8;
};

// How the characters of UTF-8 text are written, for the cell reader's quick path.
TextEncoding EncodingOf(std::string_view text) {
  return IsAscii(text) ? TextEncoding::kAscii : TextEncoding::kUtf8;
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

LoadedData LoadedData::FromParts(std::vector<double> values, std::vector<std::uint32_t> kept_indices,
                                 std::vector<std::uint32_t> kept_ends, std::string kept_chars) {
  const bool indices_fit = std::adjacent_find(kept_indices.begin(), kept_indices.end(),
                                              std::greater_equal<>()) == kept_indices.end() &&
                           (kept_indices.empty() || kept_indices.back() < values.size());
  const bool ends_fit = kept_ends.size() == kept_indices.size() &&
                        std::is_sorted(kept_ends.begin(), kept_ends.end()) &&
                        (kept_ends.empty() ? kept_chars.empty() : kept_ends.back() == kept_chars.size());
  if (!indices_fit || !ends_fit) throw InOutError(kPartsDoNotFitMessage);
  LoadedData data;
  data.values = std::move(values);
  data.kept_indices_ = std::move(kept_indices);
  data.kept_ends_ = std::move(kept_ends);
  data.kept_chars_ = std::move(kept_chars);
  return data;
}

std::optional<DataFileContents> ReadDataFile(const std::string& path, const ColumnChooser& choose_column,
                                             std::size_t capacity, LoadProgress* progress) {
  return ReadDataBytes(ReadRegularFile(path, progress), choose_column, capacity, progress);
}

std::optional<DataFileContents> ReadDataBytes(std::string_view bytes, const ColumnChooser& choose_column,
                                              std::size_t capacity, LoadProgress* progress) {
  if (progress) progress->BeginStage(bytes.size());
  const DecodedData decoded(bytes);
  std::string_view text = decoded.Text();
  if (text.ends_with(kEndOfFileMark)) text.remove_suffix(1);
  std::optional<DataFileContents> contents =
      ReadDataText(text, EncodingOf(text), choose_column, capacity, progress);
  if (progress) progress->FinishStage();
  return contents;
}

NotANumberLines FindNotANumberLines(std::string_view text) {
  const TextSurvey survey = SurveyText(text, CellReader(LocaleDecimalSeparator(), EncodingOf(text)));
  if (survey.cut) {
    const ColumnSurvey* const column = DataColumns(survey).empty() ? ColumnAtFault(survey) : nullptr;
    if (!column) return {};
    return {column->first_not_numbers, column->not_numbers};
  }
  if (survey.columns.empty() || !survey.columns.front().HoldsNumbers()) return {};
  return survey.columns.front().LinesAtFault();
}

namespace {

// The text with CR LF and a lone CR turned into LF.
std::string WithLfLineEnds(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      lines += text[i];
      continue;
    }
    lines += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return lines;
}

// The line end the text's first line ends with; CR LF when no line ends.
LineEnd FirstLineEnd(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return LineEnd::kCrLf;
  if (text[end] == '\n') return LineEnd::kLf;
  return text.substr(end).starts_with("\r\n") ? LineEnd::kCrLf : LineEnd::kCr;
}

std::string_view LineEndBytes(LineEnd line_end) {
  switch (line_end) {
    case LineEnd::kLf:
      return "\n";
    case LineEnd::kCr:
      return "\r";
    case LineEnd::kCrLf:
      break;
  }
  return "\r\n";
}

// The UTF-16 code units of well-formed UTF-8 text (as the editor gives it) in the byte order given.
std::string Utf16Bytes(std::string_view text, std::endian byte_order) {
  std::string bytes;
  bytes.reserve(2 * text.size());
  const auto put = [&](char16_t unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += byte_order == std::endian::little ? low : high;
    bytes += byte_order == std::endian::little ? high : low;
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = std::min(Utf8SequenceLength(text[i]), text.size() - i);
    char32_t code = length == 1 ? static_cast<unsigned char>(text[i])
                                : static_cast<unsigned char>(text[i]) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    if (code < 0x10000) {
      put(static_cast<char16_t>(code));
    } else {
      put(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      put(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    }
  }
  return bytes;
}

}  // namespace

DataFileText DecodeDataFile(std::string_view bytes) {
  const DecodedData decoded(bytes);
  return {WithLfLineEnds(decoded.Text()), decoded.Encoding(), FirstLineEnd(decoded.Text())};
}

std::string DataFileBytes(std::string_view text, FileEncoding encoding, LineEnd line_end) {
  const std::string_view end = LineEndBytes(line_end);
  std::string lines;
  lines.reserve(text.size() + text.size() / 4);
  for (const char c : text) {
    if (c == '\n')
      lines += end;
    else
      lines += c;
  }
  switch (encoding) {
    case FileEncoding::kShiftJis:
      return Utf8ToShiftJis(lines);
    case FileEncoding::kUtf8:
      return lines;
    case FileEncoding::kUtf8WithMark:
      return std::string(kByteOrderMark) + lines;
    case FileEncoding::kUtf16LittleEndian:
      return std::string(kUtf16LittleEndianMark) + Utf16Bytes(lines, std::endian::little);
    case FileEncoding::kUtf16BigEndian:
      return std::string(kUtf16BigEndianMark) + Utf16Bytes(lines, std::endian::big);
  }
  return lines;
}

}  // namespace varnoka
