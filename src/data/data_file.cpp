#include "data/data_file.h"

#include "platform/text_file.h"

namespace varnoka {

int CountDataLines(const std::string& path) {
  TextFileReader reader(path);
  std::string line;
  int count = 0;
  while (reader.ReadLine(line) && !line.empty()) ++count;
  return count;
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
