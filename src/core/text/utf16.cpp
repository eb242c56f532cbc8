/*
 * Turns UTF-16 bytes into UTF-8 one code point at a time, joining surrogate pairs and counting
 * lines on the way. A lone surrogate ends the decoding: the text converted so far is dropped and
 * the line reached is returned instead. The counter sees a code point only after it is appended,
 * so a fault is placed on the line it stands in.
 */
#include "core/text/utf16.h"

namespace varnoka {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Counts lines as the data reader does: a line ends at LF, CR LF or a lone CR.
class LineCounter {
 public:
  void Pass(char32_t code) {
    if (code == '\r' || (code == '\n' && previous_ != '\r')) ++line_;
    previous_ = code;
  }
  std::size_t Line() const { return line_; }

 private:
  std::size_t line_ = 1;
  char32_t previous_ = 0;
};

}  // namespace

void AppendUtf8(char32_t code, std::string& text) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (code < 0x80) {
    text += byte(code);
  } else if (code < 0x800) {
    text += byte(0xC0 | code >> 6);
    text += byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += byte(0xE0 | code >> 12);
    text += byte(0x80 | (code >> 6 & 0x3F));
    text += byte(0x80 | (code & 0x3F));
  } else {
    text += byte(0xF0 | code >> 18);
    text += byte(0x80 | (code >> 12 & 0x3F));
    text += byte(0x80 | (code >> 6 & 0x3F));
    text += byte(0x80 | (code & 0x3F));
  }
}

Utf16Decoding DecodeUtf16(std::string_view bytes, std::endian byte_order) {
  const std::size_t units = bytes.size() / 2;
  const auto unit_at = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    return byte_order == std::endian::big ? first << 8 | second : second << 8 | first;
  };
  Utf16Decoding decoded;
  decoded.utf8.reserve(units);
  LineCounter lines;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t code = unit_at(i);
    if (IsHighSurrogate(code) && i + 1 < units && IsLowSurrogate(unit_at(i + 1))) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the ++i consumes the low half.
      code = 0x10000 + ((code - 0xD800) << 10) + (unit_at(++i) - 0xDC00);
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      return {{}, lines.Line()};
    }
    AppendUtf8(code, decoded.utf8);
    lines.Pass(code);
  }
  // Tested after the loop, so that a lone surrogate further up is reported first, with its own
  // line.
  if (bytes.size() % 2 != 0) return {{}, lines.Line()};
  return decoded;
}

}  // namespace varnoka
