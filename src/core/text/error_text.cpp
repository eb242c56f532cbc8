#include "core/text/error_text.h"

namespace varnoka {

std::string StandardErrorText(std::string_view message) {
  std::string text(message);
  const bool ends_sentence = text.ends_with("。") || text.ends_with("？") || text.ends_with("！");
  if (text.empty() || ends_sentence) return text;
  const auto last = static_cast<unsigned char>(text.back());
  // A Japanese sentence never ends with an ASCII full stop.
  if (last >= 0x80)
    text += "。";
  else if (last > '.')
    text += '.';
  return text;
}

}  // namespace varnoka
