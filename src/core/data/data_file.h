#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/errors.h"
#include "core/files/load_progress.h"

namespace varnoka {

// The values of a data file and the texts its lines show them with. Only the texts that are not
// the general format of their value ("9.0", " 3") are kept, packed in one string; all other lines
// show as FormatGeneral writes their value.
class LoadedData {
 public:
  std::vector<double> values;

  // The text of the line that gave value `index`, as the file has it (converted to UTF-8).
  std::string Text(std::size_t index) const;

  // Keeps the text of the last value read, when it is not the general format of the value.
  void KeepText(std::string_view text);
  std::size_t KeptTextCount() const { return kept_indices_.size(); }

  // The first `count` values of `rest`, with their kept texts, after this one's.
  void Append(const LoadedData& rest, std::size_t count);

  // The kept texts as stored: the ascending indices of the values that have one, where each text ends
  // in the characters, and the characters. With `values`, they hand the data whole to another instance
  // of the core (the browser edition reads a file in a worker and its page's session takes the data).
  std::span<const std::uint32_t> KeptIndices() const { return kept_indices_; }
  std::span<const std::uint32_t> KeptEnds() const { return kept_ends_; }
  std::string_view KeptChars() const { return kept_chars_; }
  // The data of those parts; raises InOutError when they do not fit together.
  static LoadedData FromParts(std::vector<double> values, std::vector<std::uint32_t> kept_indices,
                              std::vector<std::uint32_t> kept_ends, std::string kept_chars);

 private:
  std::vector<std::uint32_t> kept_indices_;  // ascending
  std::vector<std::uint32_t> kept_ends_;     // where each kept text ends in kept_chars_
  std::string kept_chars_;
};

// The most values a file may hold; a file with more is refused with a message that states the limit.
inline constexpr std::size_t kMaxDataValues = 100'000'000;

// One data column of a file cut into columns, as the column choice lists it.
struct ColumnPreview {
  std::string name;                       // the header's text, or "2列目" by position
  std::vector<std::string> first_values;  // the texts of its first three values
  bool running_numbers = false;           // whole numbers rising by 1 (出席番号 1, 2, 3 …)
};
// Picks one of the columns (an index into `columns`), or nothing to cancel the load.
using ColumnChooser = std::function<std::optional<std::size_t>(const std::vector<ColumnPreview>& columns)>;

// What a load read: the values and what the window says about them.
struct DataFileContents {
  LoadedData data;
  std::string column_name;  // the header text of the column read from a file cut into columns (or its
                            // position, "3列目"); empty otherwise
  std::string
      unit;  // the unit in parentheses at the end of the used column's header (or of the header line of a
             // one-value-per-line file): "cm" of "身長(cm)", "秒" of "記録（秒）"; empty when none
  std::vector<std::string> warnings;  // cells and rows left out, each a whole Japanese sentence
};

// The data file read at once; nothing when choose_column cancelled. Raises InOutError when the file
// cannot be read, "通常のファイルではないので読み込めません" for what is not a regular file (a named
// pipe, a device); the file is read whole, not mapped. Otherwise as ReadDataBytes. With a progress of
// two stages, reading the bytes is the first (ReadRegularFile) and reading the values the second.
std::optional<DataFileContents> ReadDataFile(const std::string& path, const ColumnChooser& choose_column,
                                             std::size_t capacity = kMaxDataValues,
                                             LoadProgress* progress = nullptr);

// The same from the bytes of a file (the browser edition hands bytes, not paths).
//
// Encoding: as DecodeDataFile decodes it. Lines end at CR LF, LF or a lone CR, and a final Ctrl-Z is
// ignored. Blank lines are skipped, and so is a first line none of whose cells holds a number (a
// header, FindHeader: "身長(cm)", "50m走(秒)", but not the typo "15O"). A value may be written with
// full-width characters and blanks around it (HalfWidthNumberText).
//
// A row whose first cell reads 合計, 平均, 最大 … (IsTotalRow) is left out with a warning. When a
// line that is not a number holds commas, tabs or semicolons, every line is cut into columns there
// (not at commas where the comma is the decimal separator). A data column is one whose cells (past
// the header, blank ones aside) are more than half numbers; its other cells are left out with a
// warning. With one data column it is read; with several, choose_column picks one, and without a
// chooser they raise InputError naming them.
//
// Raises InputError "データが入っていません" for a file without values, naming the first lines that
// are not numbers in a file read line by line (nothing of it loads), naming the line of a number
// too large for a double ("1 行目の「1e400」は大きすぎて扱えません。") or of bytes that do not decode
// ("3 行目に読めない文字があります"), and stating the limit for a file of more than `capacity` values.
//
// With a progress, reading the values is its next stage, over the bytes, advanced every few MB by the
// threads that read them; once it is cancelled the read stops with LoadCancelled. choose_column is
// called on the thread that called this.
std::optional<DataFileContents> ReadDataBytes(std::string_view bytes, const ColumnChooser& choose_column,
                                              std::size_t capacity = kMaxDataValues,
                                              LoadProgress* progress = nullptr);

// A load stopped at a line the pupil can mend: a line that is not a number or a number too large.
// `Line()` is its number, 1-based, every line of the file counted, as the message names it.
class BadLineError : public InputError {
 public:
  BadLineError(const std::string& message, std::size_t line) : InputError(message), line_(line) {}
  std::size_t Line() const { return line_; }

 private:
  std::size_t line_;
};

// A line that keeps data from loading: its number (1-based, every line counted) and its text.
struct NotANumberLine {
  std::size_t number = 0;
  std::string text;
};

// The lines that keep `text` (UTF-8 data as a file holds it) from loading, by the rules that
// ReadDataBytes reads with: the first few of them (the lines that are not numbers or numbers too
// large, and a first line that holds a digit, which is no header), and how many there are in all.
// None when the text has neither a number nor a digit, and none when it is cut into columns of which
// one is a data column.
struct NotANumberLines {
  std::vector<NotANumberLine> first;
  std::size_t count = 0;
};
NotANumberLines FindNotANumberLines(std::string_view text);

// How the text of a data file is stored, as ReadDataBytes tells encodings apart.
enum class FileEncoding { kShiftJis, kUtf8, kUtf8WithMark, kUtf16LittleEndian, kUtf16BigEndian };

// How the lines of a data file end.
enum class LineEnd { kCrLf, kLf, kCr };

// The text of a data file, for the pupil to edit: UTF-8 with lines ending at LF, and how the file
// stored it: its encoding and the line end of its first line (CR LF for a file of one line).
struct DataFileText {
  std::string text;
  FileEncoding encoding = FileEncoding::kShiftJis;
  LineEnd line_end = LineEnd::kCrLf;
};

// The bytes of a data file as text, decoded as a load decodes them: UTF-16 after its byte-order mark
// (FF FE or FE FF), else UTF-8 when the bytes are valid UTF-8, Shift-JIS otherwise; a byte-order mark
// is left out. Line ends CR LF and a lone CR become LF; every other character stays
// as the file has it. Raises InputError "3 行目に読めない文字があります" naming the first line that
// decodes neither as UTF-8 nor as Shift-JIS (else the first that is not Shift-JIS).
DataFileText DecodeDataFile(std::string_view bytes);

// The bytes of a data file holding `text` (UTF-8, lines ending at LF) as typed: lines joined by
// `line_end`, a line end after the last line only when the text ends with one, nothing checked, in
// `encoding` (UTF-16 and marked UTF-8 with their byte-order mark). In Shift-JIS a character that code
// page cannot hold becomes "?".
std::string DataFileBytes(std::string_view text, FileEncoding encoding = FileEncoding::kShiftJis,
                          LineEnd line_end = LineEnd::kCrLf);

}  // namespace varnoka
