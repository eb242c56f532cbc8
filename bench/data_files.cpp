/*
 * Gives the benchmarks sample input and a memory reading; the count alone fixes the file's name
 * and random seed, so a repeated count overwrites its earlier file.
 */
#include "data_files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace varnoka {

std::string WriteSampleDataFile(int count) {
  const auto path =
      std::filesystem::temp_directory_path() / ("varnoka_bench_" + std::to_string(count) + ".dat");
  std::ofstream file(path, std::ios::binary);
  std::mt19937 random(count);
  std::normal_distribution<double> height(152.0, 7.5);
  char line[32];
  for (int i = 0; i < count; ++i) {
    const int length = std::snprintf(line, sizeof line, "%.1f\r\n", height(random));
    file.write(line, length);
  }
  return path.string();
}

long ResidentBytes() {
  long pages_total = 0;
  long pages_resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    // The second field of statm is the resident size in pages; an unreadable /proc gives 0 bytes.
    if (std::fscanf(statm, "%ld %ld", &pages_total, &pages_resident) != 2) pages_resident = 0;
    std::fclose(statm);
  }
  return pages_resident * sysconf(_SC_PAGESIZE);
}

}  // namespace varnoka
