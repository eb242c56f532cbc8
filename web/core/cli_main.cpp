#include <iostream>
#include <string>
#include <vector>

#include "app/batch_mode.h"

// The batch mode on the WebAssembly core, for `node web/cli.mjs ARGS`: the same text, messages and exit
// statuses as `varnoka ARGS`. Pictures need the desktop program's drawing and are refused.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return varnoka::RunBatchMode(arguments, std::cout, std::cerr, {});
}
