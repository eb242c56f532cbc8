#pragma once

#include <exception>
#include <new>
#include <string>

#include "core/text/errors.h"

namespace varnoka {

// The Japanese message of the exception being handled, for the pupil: a command's failure says what to
// change in its own words; any other exception of the standard library (one a library raised, such as
// a number a JSON reader cannot hold) is named as a failure of the command, with its own text. Call it
// only inside a catch block.
inline std::string FailureMessage() {
  try {
    throw;
  } catch (const PlatformError& failure) {
    return failure.what();
  } catch (const std::bad_alloc&) {
    return "メモリが不足しています";
  } catch (const std::exception& failure) {
    return std::string("処理を続けられませんでした（") + failure.what() + "）";
  }
}

}  // namespace varnoka
