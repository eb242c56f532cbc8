#pragma once

#include <string>
#include <vector>

namespace varnoka {

// Data files as pupils have them, each showing one hazard, with the values they hold in file order.
struct DataFileCase {
  const char* hazard;
  std::string bytes;
  std::vector<double> values;
};

const std::vector<DataFileCase>& DataFileCases();

}  // namespace varnoka
