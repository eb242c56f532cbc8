#include "platform/error_text.h"

namespace varnoka {

std::string StandardErrorText(std::string_view message) {
  std::string text(message);
  // Bytes compare unsigned, so any multibyte UTF-8 character sorts after ".".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

std::string ProgramTitle(std::string_view executable_path) {
  const auto slash = executable_path.find_last_of('/');
  std::string_view name =
      slash == std::string_view::npos ? executable_path : executable_path.substr(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

}  // namespace varnoka
