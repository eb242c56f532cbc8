#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace varnoka {

// Text in UTF-16, what spreadsheets save as "Unicode text", converted to UTF-8 by portable code.
// When the bytes are not well-formed UTF-16 (a lone surrogate, an odd byte count), `utf8` is empty
// and `unreadable_line` is the line, counted from 1, that holds the fault; 0 otherwise.
struct Utf16Decoding {
  std::string utf8;
  std::size_t unreadable_line = 0;
};

// The bytes after their byte-order mark, whose order `byte_order` gives.
Utf16Decoding DecodeUtf16(std::string_view bytes, std::endian byte_order);

// Appends the UTF-8 bytes of the code point `code` to `text`.
void AppendUtf8(char32_t code, std::string& text);

}  // namespace varnoka
