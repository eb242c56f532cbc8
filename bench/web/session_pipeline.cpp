// One lesson's load, sort and table on the core, timed inside the process: built natively and as
// WebAssembly from this one source, so that wasm_vs_native.mjs compares the same code side by side.
// Prints the median milliseconds of the runs and the table's class count.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/lesson/lesson_session.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE RUNS\n", argv[0]);
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<double> milliseconds;
  std::size_t classes = 0;
  for (int run = 0; run < std::stoi(argv[2]); ++run) {
    const auto start = std::chrono::steady_clock::now();
    varnoka::LessonSession session;
    const varnoka::LoadAnswer loaded = session.Load(*varnoka::ReadDataBytes(bytes, {}), argv[1]);
    const std::string count = std::to_string(session.First().values.Count());
    session.BuildTable({.classes = {loaded.proposed.first_bound, loaded.proposed.width, count}});
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    classes = session.Table()->frequencies.size() - 1;
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  std::printf("%.1f %zu\n", milliseconds[milliseconds.size() / 2], classes);
}
