#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "core/batch/batch_mode.h"
#include "failure_message.h"

// The batch mode on the WebAssembly core, for `node web/cli.mjs ARGS`: the same text, messages and exit
// statuses as `varnoka ARGS`. Pictures need the desktop program's drawing and are refused. What the
// batch mode lets through is said in Japanese on standard error, with the status of a failed command.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    return varnoka::RunBatchMode(arguments, std::cout, std::cerr, {});
  } catch (const std::exception&) {
    std::cerr << varnoka::FailureMessage() << '\n';
    return 1;
  }
}
