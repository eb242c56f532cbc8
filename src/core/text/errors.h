#pragma once

#include <stdexcept>
#include <string>

namespace varnoka {

// The failures a command can raise. Each carries the Japanese text that the standard error box shows;
// the command runner catches them at the edge of every handler.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number: "'%s' は浮動小数点数ではありません" or "'%s' は整数ではありません".
class ConversionError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A file that cannot be opened, read or written.
class InOutError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A value the pupil typed that the command cannot work with; the message says what to change.
class InputError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

}  // namespace varnoka
