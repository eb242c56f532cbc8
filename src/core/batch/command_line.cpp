/*
 * Splits the arguments in one pass into a map of option values and a list of the other arguments.
 * An option given without a value is stored with an empty one, so its presence in the map is what
 * marks it as set.
 */
#include "core/batch/command_line.h"

#include <algorithm>

namespace varnoka {

std::string CommandLine::Value(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

std::optional<std::string> CommandLine::ValueIfSet(const std::string& name) const {
  if (!IsSet(name)) return std::nullopt;
  return Value(name);
}

std::variant<CommandLine, std::string> CommandLine::Parse(const std::vector<std::string>& arguments,
                                                          const std::vector<KnownOption>& known_options) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // What follows goes in unread, so a file name may start with dashes.
    if (argument == "--") {
      line.positional_.insert(line.positional_.end(), arguments.begin() + i + 1, arguments.end());
      break;
    }
    // An empty argument and a lone "-" count as ordinary arguments.
    if (argument.size() < 2 || argument[0] != '-') {
      line.positional_.push_back(argument);
      continue;
    }
    const std::size_t dashes = argument[1] == '-' ? 2 : 1;
    const std::size_t equals = argument.find('=');
    // For "--class-min=5" the "=" is at 11, so 11 - 2 = 9 characters are the name. Without "=" the
    // count is npos, which takes the rest.
    const std::string name = argument.substr(dashes, equals == std::string::npos ? equals : equals - dashes);
    // A single dash never matches, so "-table" is unknown.
    const auto option =
        std::find_if(known_options.begin(), known_options.end(),
                     [&](const KnownOption& known) { return dashes == 2 && known.name == name; });
    if (option == known_options.end()) return "不明なオプション「" + argument.substr(0, equals) + "」";
    const bool has_value = equals != std::string::npos;
    if (option->value == OptionValue::kNone && has_value) return "--" + name + " には値を付けられません";
    if (has_value) {
      line.values_[name] = argument.substr(equals + 1);
    } else if (option->value == OptionValue::kRequired) {
      if (i + 1 == arguments.size()) return "--" + name + " の後に値がありません";
      // The next argument is taken whatever it looks like, which lets "--class-min -5" give a
      // negative number.
      line.values_[name] = arguments[++i];
    } else {
      line.values_[name] = {};
    }
  }
  return line;
}

}  // namespace varnoka
