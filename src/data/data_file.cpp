#include "data/data_file.h"

#include <algorithm>
#include <cstring>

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

}  // namespace

std::string LoadedData::Text(std::size_t index) const {
  const auto other = std::lower_bound(other_texts.begin(), other_texts.end(), index,
                                      [](const auto& entry, std::size_t i) { return entry.first < i; });
  if (other != other_texts.end() && other->first == index) return other->second;
  return FormatGeneral(values[index]);
}

LoadedData ReadDataFile(const std::string& path, std::size_t capacity) {
  LoadedData data;
  if (capacity == 0) return data;
  const std::string bytes = TextFileReader(path).ReadAll();
  const std::string_view separator = LocaleDecimalSeparator();
  // Every value takes two bytes at least (a digit and a line end): enough room without growing.
  data.values.reserve(std::min(capacity, bytes.size() / 2 + 1));
  LineCursor lines(bytes);
  std::string_view line;
  lines.Next(line);
  do {
    const std::string converted = ShiftJisToUtf8(line);
    try {
      data.values.push_back(TextToFloat(converted, separator));
    } catch (const ConversionError& error) {
      throw DataLineError(error, std::move(data));
    }
    if (!IsGeneralFormatText(converted, separator))
      data.other_texts.emplace_back(data.values.size() - 1, converted);
  } while (data.values.size() < capacity && lines.Next(line) && !line.empty());
  return data;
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
