#pragma once

#include <QImage>
#include <string>

#include "core/drawing/qr_modules.h"

namespace varnoka {

// A QR code as a camera reads it from a projected screen or a printed page.
struct QrPicture {
  QImage image;  // black modules on white, with the quiet zone of four modules around them
  int version;   // 1 … 40: the code is 17 + 4 × version modules wide
};

// The modules across a QR code of `version`, its quiet zone included.
constexpr int QrModulesAcross(int version) { return 17 + 4 * version + 2 * kQrQuietZoneModules; }

// The QR code of `text` in the smallest version that holds it at error correction M (raised where the
// version has room to spare). A text too long for any version raises InputError.
QrModules EncodeQr(const std::string& text);

// The QR code of `text` (EncodeQr), `module_pixels` pixels a module.
QrPicture MakeQrPicture(const std::string& text, int module_pixels);

// The same QR code as an SVG document, `module_units` user units a module: one path of dark squares on
// a white square, sharp at any size on paper or a projector.
std::string QrSvg(const std::string& text, int module_units);

}  // namespace varnoka
