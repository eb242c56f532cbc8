#pragma once

#include <cstddef>
#include <string_view>

#include "core/drawing/canvas.h"

namespace varnoka {

// Text sizes for canvases without a font engine (SVG) or with a browser's: the font's points become
// whole pixels as on the Qt canvas, and lines and widths follow the IPA Gothic faces that the Qt canvas
// draws "ＭＳ Ｐゴシック" (IPAPGothic) and "ＭＳ ゴシック" (IPAGothic) with.

// The font's size in whole pixels at `units_per_inch`, at least 1.
int FontPixelSize(const Font& font, int units_per_inch);

// From the top of a line to the baseline, and the height of a line, in pixels.
int FontAscent(int pixel_size);
int FontLineHeight(int pixel_size);

// Whether the face is the fixed-pitch "ＭＳ ゴシック", whose half-width characters are all half an em.
bool IsFixedPitchFace(std::string_view face);

// The width in pixels of `text` (UTF-8) in the font at `pixel_size`: wide and fullwidth East Asian
// characters, Greek, Cyrillic and the symbol blocks take an em as the Japanese fonts draw them (kana
// and fullwidth ASCII their average advance in the proportional face), ASCII its advance in the face,
// any other character half an em.
int EstimatedTextWidth(std::string_view face, int pixel_size, std::string_view text);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at text[at] and its length in bytes. A byte that starts no well-formed
// UTF-8 sequence is kReplacementCharacter, one byte long.
struct Utf8Character {
  char32_t code;
  std::size_t length;
};
Utf8Character CharacterAt(std::string_view text, std::size_t at);

}  // namespace varnoka
