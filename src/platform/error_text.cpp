#include "platform/error_text.h"

namespace varnoka {

std::string StandardErrorText(std::string_view message) {
  std::string text(message);
  const bool ends_sentence = text.ends_with("。") || text.ends_with("？") || text.ends_with("！");
  // Bytes compare unsigned, so any multibyte UTF-8 character sorts after ".".
  if (!text.empty() && !ends_sentence && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace varnoka
