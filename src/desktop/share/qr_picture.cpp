/*
 * Turns a text into a QR code and draws it as a pixel image or an SVG document. Both drawings
 * start from EncodeQr and walk the same dark modules, so they differ just in how a square is
 * written. Light modules are not drawn: the white ground laid first stands for them and for the
 * quiet zone.
 */
#include "desktop/share/qr_picture.h"

#include <QPainter>
#include <qrcodegen.hpp>
#include <sstream>

#include "core/text/errors.h"
#include "desktop/widgets/controls.h"

namespace varnoka {
namespace {

// Calls `dark(x, y)` with each dark module's corner in modules, the quiet zone counted.
template <class DarkModule>
void ForEachDarkModule(const QrModules& code, DarkModule dark) {
  for (int y = 0; y < code.across; ++y)
    for (int x = 0; x < code.across; ++x)
      if (code.Dark(y, x)) dark(x + kQrQuietZoneModules, y + kQrQuietZoneModules);
}

}  // namespace

QrModules EncodeQr(const std::string& text) {
  try {
    const qrcodegen::QrCode code =
        qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
    QrModules modules{.across = code.getSize()};
    // Modules are appended row by row, x running fastest.
    for (int y = 0; y < code.getSize(); ++y)
      for (int x = 0; x < code.getSize(); ++x) modules.dark.push_back(code.getModule(x, y));
    return modules;
  } catch (const qrcodegen::data_too_long&) {
    throw InputError("QR コードに入りきりません");
  }
}

QrPicture MakeQrPicture(const std::string& text, int module_pixels) {
  const QrModules code = EncodeQr(text);
  // Version 1 at 5 pixels a module gives (21 + 8) × 5 = 145 pixels a side.
  const int side = QrModulesAcross(code.Version()) * module_pixels;
  QImage image = MakeImage(side, side);
  QPainter painter(&image);
  ForEachDarkModule(code, [&](int x, int y) {
    painter.fillRect(x * module_pixels, y * module_pixels, module_pixels, module_pixels, Qt::black);
  });
  return {std::move(image), code.Version()};
}

std::string QrSvg(const std::string& text, int module_units) {
  const QrModules code = EncodeQr(text);
  const int side = QrModulesAcross(code.Version()) * module_units;
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << side << R"(" height=")" << side
      << R"(" viewBox="0 0 )" << side << ' ' << side << R"(">)" << '\n'
      << R"(<rect width="100%" height="100%" fill="#fff"/>)" << '\n'
      << R"(<path fill="#000" d=")";
  ForEachDarkModule(code, [&](int x, int y) {
    // After the absolute corner the steps are relative: a module at 4,4 with 10 units becomes
    // M40,40h10v10h-10z.
    svg << 'M' << x * module_units << ',' << y * module_units << 'h' << module_units << 'v' << module_units
        << 'h' << -module_units << 'z';
  });
  svg << R"("/>)" << '\n' << "</svg>\n";
  return svg.str();
}

}  // namespace varnoka
