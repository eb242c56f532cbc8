#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace varnoka {

// How an option of the batch mode takes its value.
enum class OptionValue {
  kNone,      // --markers
  kRequired,  // --class-min A or --class-min=A
  kOptional,  // --relative or --relative=decimal2 (a value only after "=")
};

struct KnownOption {
  std::string name;  // without the leading "--"
  OptionValue value = OptionValue::kNone;
};

// The options given (the last value of an option given twice) and the other arguments in order.
// Options may come before and after the file; "--" ends them.
class CommandLine {
 public:
  bool IsSet(const std::string& name) const { return values_.contains(name); }
  // The option's value; empty for an option given without one (or not given).
  std::string Value(const std::string& name) const;
  std::optional<std::string> ValueIfSet(const std::string& name) const;
  const std::vector<std::string>& Positional() const { return positional_; }

  // The arguments read with `known_options`, or what is wrong with them, in Japanese: an option the program
  // does not know, one that lacks its value, or a value given to an option that takes none.
  static std::variant<CommandLine, std::string> Parse(const std::vector<std::string>& arguments,
                                                      const std::vector<KnownOption>& known_options);

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> positional_;
};

}  // namespace varnoka
