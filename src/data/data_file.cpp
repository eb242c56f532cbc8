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
    if (!IsGeneralFormatText(text, separator)) part.data.KeepText(text);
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
  const std::size_t room = capacity - data.values.size();
  const bool rest_fits = rest.data.values.size() < room;
  data.Append(rest.data, std::min(rest.data.values.size(), room));
  const std::optional<ConversionError>& error =
      first.error ? first.error : (rest_fits ? rest.error : std::nullopt);
  if (error) throw DataLineError(*error, std::move(data));
  return data;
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
