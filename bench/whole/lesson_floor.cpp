// The floor of a lesson's load: one read of the file, from_chars on each line, one std::sort.
// Prints the count and the median so that nothing is optimised away.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string bytes = buffer.str();
  std::vector<double> values;
  values.reserve(bytes.size() / 2);
  const char* position = bytes.data();
  const char* const end = position + bytes.size();
  while (position < end) {
    double value = 0;
    position = std::from_chars(position, end, value).ptr;
    values.push_back(value);
    while (position < end && (*position == '\r' || *position == '\n')) ++position;
  }
  std::sort(values.begin(), values.end());
  std::printf("%zu %g\n", values.size(), values.empty() ? 0.0 : values[values.size() / 2]);
}
