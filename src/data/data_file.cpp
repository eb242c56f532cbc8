#include "data/data_file.h"

#include "platform/number_text.h"
#include "platform/text_file.h"

namespace varnoka {

int CountDataLines(const std::string& path) {
  TextFileReader reader(path);
  std::string line;
  int count = 0;
  while (reader.ReadLine(line) && !line.empty()) ++count;
  return count;
}

std::vector<double> ReadDataValues(const std::string& path, std::int32_t capacity,
                                   const std::function<void(std::string&&)>& keep_text) {
  std::vector<double> values;
  if (capacity <= 0) return values;
  TextFileReader reader(path);
  std::string line;
  reader.ReadLine(line);
  do {
    std::string text = ShiftJisToUtf8(line);
    values.push_back(TextToFloat(text));
    if (keep_text) keep_text(std::move(text));
  } while (static_cast<std::int64_t>(values.size()) < capacity && reader.ReadLine(line) && !line.empty());
  return values;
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
