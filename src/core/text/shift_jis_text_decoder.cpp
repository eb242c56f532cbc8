// The Shift-JIS conversions of text_file.h in the WebAssembly build, on code page 932's table of
// two-byte characters as the browser's TextDecoder reads them: each two-byte code is decoded once, on
// first use, and both directions then look the table up. Single bytes are never left to the decoder,
// whose engines differ there from the code page (Node's swaps the control bytes 1A, 1C and 7F,
// browsers read a lone 80 as U+0080): ASCII is itself, A1 to DF are the half-width katakana, and no
// other byte is Shift-JIS on its own.

#include <emscripten.h>

#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/files/text_file.h"
#include "core/text/utf16.h"

// Writes the character of each code (lead byte * 256 + trail byte) to `characters`, 0 for a code the
// decoder refuses.
// clang-format off
EM_JS(void, DecodeTwoByteCodes, (const std::uint16_t* codes, char32_t* characters, int count), {
  const decoder = new TextDecoder("shift_jis", {fatal: true});
  for (let i = 0; i < count; ++i) {
    const code = HEAPU16[(codes >> 1) + i];
    let text = "";
    try {
      text = decoder.decode(new Uint8Array([code >> 8, code & 0xFF]));
    } catch (notShiftJis) {
    }
    const decoded = Array.from(text);
    HEAPU32[(characters >> 2) + i] = decoded.length == 1 ? decoded[0].codePointAt(0) : 0;
  }
});
// clang-format on

namespace varnoka {
namespace {

constexpr char32_t kFirstHalfWidthKatakana = 0xFF61;  // byte A1

bool IsLeadByte(unsigned byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool IsTrailByte(unsigned byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }
bool IsHalfWidthKatakana(unsigned byte) { return byte >= 0xA1 && byte <= 0xDF; }

// The code page holds IBM's extensions twice; text is written with IBM's codes (FA40 to FC4B), not
// with NEC's selection of them (ED40 to EEFC), as Windows and iconv write it.
bool IsNecSelectedIbmExtension(std::uint16_t code) { return code >= 0xED40 && code <= 0xEEFC; }

// Characters written as the code page's look-alike of them, as Windows and iconv write them.
constexpr std::pair<char32_t, std::uint16_t> kLookAlikes[] = {
    {0x00A2, 0x8191},  // cent sign as the full-width one
    {0x00A3, 0x8192},  // pound sign as the full-width one
    {0x00A5, 0x5C},    // yen sign as the byte Japanese fonts show as one
    {0x00AC, 0x81CA},  // not sign as the full-width one
    {0x2014, 0x815C},  // em dash as the horizontal bar
    {0x2016, 0x8161},  // double vertical line as the parallel sign
    {0x203E, 0x7E},    // overline as the tilde byte
    {0x2212, 0x817C},  // minus sign as the full-width hyphen-minus
    {0x301C, 0x8160},  // wave dash as the full-width tilde
};

// Code page 932, Windows' Shift-JIS: the character of each two-byte code, and the code of each
// character it holds beyond ASCII.
class CodePage932 {
 public:
  static const CodePage932& Get() {
    static const CodePage932 code_page;
    return code_page;
  }

  // The character of a lead and a trail byte; 0 when they are none.
  char32_t Character(unsigned char lead, unsigned char trail) const { return characters_[lead << 8 | trail]; }

  // The code of `character`, one byte below 0x100; nothing when the code page cannot hold it.
  std::optional<std::uint16_t> Code(char32_t character) const {
    if (character < 0x80) return static_cast<std::uint16_t>(character);
    const auto found = codes_.find(character);
    if (found == codes_.end()) return std::nullopt;
    return found->second;
  }

 private:
  CodePage932() : characters_(0x10000) {
    std::vector<std::uint16_t> two_byte_codes;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead)
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
        if (IsLeadByte(lead) && IsTrailByte(trail))
          two_byte_codes.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
    std::vector<char32_t> decoded(two_byte_codes.size());
    DecodeTwoByteCodes(two_byte_codes.data(), decoded.data(), static_cast<int>(two_byte_codes.size()));
    for (std::size_t i = 0; i < two_byte_codes.size(); ++i) characters_[two_byte_codes[i]] = decoded[i];

    for (unsigned byte = 0xA1; byte <= 0xDF; ++byte)
      codes_.emplace(kFirstHalfWidthKatakana + (byte - 0xA1), static_cast<std::uint16_t>(byte));
    // A character held twice keeps its first code, NEC's selection coming last.
    for (const bool nec_selected : {false, true})
      for (const std::uint16_t code : two_byte_codes)
        if (characters_[code] != 0 && IsNecSelectedIbmExtension(code) == nec_selected)
          codes_.emplace(characters_[code], code);
    codes_.insert(std::begin(kLookAlikes), std::end(kLookAlikes));
  }

  std::vector<char32_t> characters_;  // by code
  std::unordered_map<char32_t, std::uint16_t> codes_;
};

// The character that starts at `bytes[i]`, moving `i` past it; nothing when the bytes there are not
// Shift-JIS.
std::optional<char32_t> NextCharacter(std::string_view bytes, std::size_t& i, const CodePage932& code_page) {
  const auto byte = static_cast<unsigned char>(bytes[i++]);
  if (byte < 0x80) return byte;
  if (IsHalfWidthKatakana(byte)) return kFirstHalfWidthKatakana + (byte - 0xA1);
  if (i == bytes.size()) return std::nullopt;
  const char32_t character = code_page.Character(byte, static_cast<unsigned char>(bytes[i++]));
  if (character == 0) return std::nullopt;
  return character;
}

// The code point of one well-formed UTF-8 sequence.
char32_t CodePointOf(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead;
  char32_t code = lead & (0x7F >> sequence.size());
  for (const char c : sequence.substr(1)) code = code << 6 | (static_cast<unsigned char>(c) & 0x3F);
  return code;
}

}  // namespace

std::optional<std::string> ShiftJisToUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  const CodePage932& code_page = CodePage932::Get();
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size();) {
    const std::optional<char32_t> character = NextCharacter(bytes, i, code_page);
    if (!character) return std::nullopt;
    AppendUtf8(*character, text);
  }
  return text;
}

std::string Utf8ToShiftJis(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  const CodePage932& code_page = CodePage932::Get();
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // A sequence that is not well-formed is skipped as a whole, as the lead byte gives its length.
    const std::string_view sequence = text.substr(i, Utf8SequenceLength(text[i]));
    i += sequence.size();
    const std::optional<std::uint16_t> code =
        IsUtf8(sequence) ? code_page.Code(CodePointOf(sequence)) : std::nullopt;
    if (!code) {
      bytes += '?';
    } else {
      if (*code > 0xFF) bytes += static_cast<char>(*code >> 8);
      bytes += static_cast<char>(*code & 0xFF);
    }
  }
  return bytes;
}

}  // namespace varnoka
