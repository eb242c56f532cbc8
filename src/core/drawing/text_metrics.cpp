#include "core/drawing/text_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/files/text_file.h"

namespace varnoka {
namespace {

// Font units of the IPA Gothic faces: an em, and the ascent and descent of a line.
constexpr int kUnitsPerEm = 2048;
constexpr int kAscentUnits = 1802;
constexpr int kDescentUnits = 401;
constexpr int kHalfEmUnits = kUnitsPerEm / 2;

// The advances of the printable ASCII characters (space to tilde) in IPAPGothic.
constexpr std::array<std::uint16_t, 95> kProportionalAsciiAdvances = {
    553,  610,  692,  1290, 1290, 1741, 1423, 395,  682,  682,  758,  1290, 541,  733,  541,  1024,
    1290, 1290, 1290, 1290, 1290, 1290, 1290, 1290, 1290, 1290, 655,  655,  1290, 1290, 1290, 1128,
    1831, 1305, 1350, 1485, 1550, 1219, 1171, 1542, 1536, 592,  778,  1323, 1077, 1847, 1556, 1632,
    1272, 1632, 1327, 1198, 1227, 1530, 1305, 1901, 1405, 1268, 1315, 614,  1290, 614,  1024, 1024,
    1024, 1126, 1278, 1114, 1278, 1165, 627,  1137, 1243, 553,  553,  1061, 553,  1784, 1237, 1237,
    1272, 1274, 758,  946,  709,  1237, 995,  1540, 1001, 1008, 969,  674,  410,  674,  1024};

// The characters a Japanese font draws an em wide: East Asian wide and fullwidth ones, and Greek,
// Cyrillic and the symbol blocks (℃, arrows, ①, ■), which East Asian fonts make as wide as kanji.
constexpr std::pair<char32_t, char32_t> kFullWidthRanges[] = {
    {0x0391, 0x04FF}, {0x1100, 0x115F},   {0x2010, 0x2BFF},   {0x2E80, 0xA4CF},
    {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};

// Full-width characters that IPAPGothic draws narrower, with their average advance: the kana and the
// fullwidth forms of ASCII.
struct NarrowedRange {
  char32_t first;
  char32_t last;
  int units;
};
constexpr NarrowedRange kProportionalFullWidthRanges[] = {{0x3041, 0x30FF, 1790}, {0xFF01, 0xFF5E, 1341}};

bool IsFullWidth(char32_t code) {
  return std::any_of(std::begin(kFullWidthRanges), std::end(kFullWidthRanges),
                     [code](const auto& range) { return code >= range.first && code <= range.second; });
}

int FullWidthUnits(char32_t code, bool fixed_pitch) {
  if (!fixed_pitch)
    for (const NarrowedRange& range : kProportionalFullWidthRanges)
      if (code >= range.first && code <= range.last) return range.units;
  return kUnitsPerEm;
}

int AdvanceUnits(char32_t code, bool fixed_pitch) {
  if (IsFullWidth(code)) return FullWidthUnits(code, fixed_pitch);
  const bool printable_ascii = code >= U' ' && code <= U'~';
  if (printable_ascii && !fixed_pitch) return kProportionalAsciiAdvances[code - U' '];
  return kHalfEmUnits;
}

int Pixels(std::int64_t units, int pixel_size) {
  return static_cast<int>(std::lround(static_cast<double>(units) * pixel_size / kUnitsPerEm));
}

char32_t DecodedSequence(std::string_view bytes) {
  constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(bytes[0]) & kLeadBits[bytes.size()];
  for (std::size_t k = 1; k < bytes.size(); ++k)
    code = (code << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
  return code;
}

}  // namespace

int FontPixelSize(const Font& font, int units_per_inch) {
  return static_cast<int>(std::max(1L, std::lround(font.size * units_per_inch / 72.0)));
}

int FontAscent(int pixel_size) { return Pixels(kAscentUnits, pixel_size); }

// Ascent and descent are rounded each, as Qt's font metrics do.
int FontLineHeight(int pixel_size) { return FontAscent(pixel_size) + Pixels(kDescentUnits, pixel_size); }

bool IsFixedPitchFace(std::string_view face) { return face == "ＭＳ ゴシック"; }

// The advances are summed before rounding, as a text is laid out.
int EstimatedTextWidth(std::string_view face, int pixel_size, std::string_view text) {
  const bool fixed_pitch = IsFixedPitchFace(face);
  std::int64_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = CharacterAt(text, at);
    units += AdvanceUnits(character.code, fixed_pitch);
    at += character.length;
  }
  return Pixels(units, pixel_size);
}

Utf8Character CharacterAt(std::string_view text, std::size_t at) {
  const std::string_view sequence = text.substr(at, Utf8SequenceLength(text[at]));
  if (!IsUtf8(sequence)) return {kReplacementCharacter, 1};
  return {DecodedSequence(sequence), sequence.size()};
}

}  // namespace varnoka
