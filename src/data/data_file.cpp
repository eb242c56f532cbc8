#include "data/data_file.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <optional>

#include "platform/number_text.h"
#include "platform/text_file.h"

namespace varnoka {
namespace {

// The lines of a file's bytes, each without its LF or CR LF; a last line without a line end
// counts, an empty end of the file does not.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : rest_(bytes) {}

  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const void* const end = std::memchr(rest_.data(), '\n', rest_.size());
    const std::size_t length = end ? static_cast<const char*>(end) - rest_.data() : rest_.size();
    line = rest_.substr(0, length);
    rest_.remove_prefix(std::min(length + 1, rest_.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

 private:
  std::string_view rest_;
};

// Files at least this large are parsed in two halves on two threads.
constexpr std::size_t kBytesForTwoThreads = 1 << 20;

// The values of a run of lines, and how the run ended.
struct LinesPart {
  LoadedData data;
  bool stopped = false;  // at an empty line, the capacity or a line that is not a number
  std::optional<ConversionError> error;
};

// Reads lines until the end, an empty line (but for a first line that must be read), the capacity,
// or a line that is not a number.
LinesPart ParseLines(std::string_view bytes, std::size_t capacity, std::string_view separator,
                     bool first_line_is_data, std::size_t file_size) {
  LinesPart part;
  // Every value takes two bytes at least (a digit and a line end): room for the whole file's
  // values, so that the second half joins without growing; untouched room costs no memory.
  part.data.values.reserve(std::min(capacity, file_size / 2 + 1));
  LineCursor lines(bytes);
  std::string_view line;
  const bool has_line = lines.Next(line);
  if (!first_line_is_data && (!has_line || line.empty())) {
    part.stopped = has_line;
    return part;
  }
  for (;;) {
    std::string converted;
    std::string_view text = line;
    if (!IsAscii(line)) text = converted = ShiftJisToUtf8(line);
    try {
      part.data.values.push_back(TextToFloat(text, separator));
    } catch (const ConversionError& error) {
      part.error = error;
      part.stopped = true;
      return part;
    }
    if (!IsGeneralFormatText(text, separator))
      part.data.other_texts.emplace_back(part.data.values.size() - 1, text);
    if (part.data.values.size() >= capacity || !lines.Next(line)) break;
    if (line.empty()) {
      part.stopped = true;
      break;
    }
  }
  part.stopped = part.stopped || part.data.values.size() >= capacity;
  return part;
}

// The first part and the rest after it, cut at the capacity; the error of a line within it raises
// DataLineError with the lines before that line.
LoadedData Joined(LinesPart first, LinesPart rest, std::size_t capacity) {
  LoadedData data = std::move(first.data);
  const std::size_t offset = data.values.size();
  const std::size_t room = capacity - offset;
  const bool rest_fits = rest.data.values.size() < room;
  const std::size_t taken = std::min(rest.data.values.size(), room);
  data.values.insert(data.values.end(), rest.data.values.begin(), rest.data.values.begin() + taken);
  for (auto& [index, text] : rest.data.other_texts)
    if (index < taken) data.other_texts.emplace_back(offset + index, std::move(text));
  const std::optional<ConversionError>& error =
      first.error ? first.error : (rest_fits ? rest.error : std::nullopt);
  if (error) throw DataLineError(*error, std::move(data));
  return data;
}

}  // namespace

std::string LoadedData::Text(std::size_t index) const {
  const auto other = std::lower_bound(other_texts.begin(), other_texts.end(), index,
                                      [](const auto& entry, std::size_t i) { return entry.first < i; });
  if (other != other_texts.end() && other->first == index) return other->second;
  return FormatGeneral(values[index]);
}

LoadedData ReadDataFile(const std::string& path, std::size_t capacity) {
  if (capacity == 0) return {};
  const std::string bytes = TextFileReader(path).ReadAll();
  const std::string_view separator = LocaleDecimalSeparator();
  const std::size_t middle =
      bytes.size() < kBytesForTwoThreads ? bytes.size() : bytes.find('\n', bytes.size() / 2);
  const std::string_view all(bytes);
  if (middle >= bytes.size())
    return Joined(ParseLines(all, capacity, separator, true, bytes.size()), {}, capacity);
  // The second half is read on another thread meanwhile; it counts only if the first half reaches
  // its end.
  auto second = std::async(std::launch::async, ParseLines, all.substr(middle + 1), capacity, separator, false,
                           bytes.size() - middle);
  LinesPart first = ParseLines(all.substr(0, middle + 1), capacity, separator, true, bytes.size());
  LinesPart rest = second.get();
  return first.stopped ? Joined(std::move(first), {}, capacity)
                       : Joined(std::move(first), std::move(rest), capacity);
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
