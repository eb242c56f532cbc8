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

}  // namespace varnoka
