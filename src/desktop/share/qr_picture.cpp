#include "desktop/share/qr_picture.h"

#include <qrcodegen.hpp>

#include <QPainter>
#include <sstream>

#include "core/text/errors.h"
#include "desktop/widgets/controls.h"

namespace varnoka {
namespace {

qrcodegen::QrCode Encoded(const std::string& text) {
  try {
    return qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
  } catch (const qrcodegen::data_too_long&) {
    throw InputError("QR コードに入りきりません");
  }
}

}  // namespace

QrPicture MakeQrPicture(const std::string& text, int module_pixels) {
  const qrcodegen::QrCode code = Encoded(text);
  const int modules = QrModulesAcross(code.getVersion());
  QImage image = MakeImage(modules * module_pixels, modules * module_pixels);
  QPainter painter(&image);
  for (int y = 0; y < code.getSize(); ++y)
    for (int x = 0; x < code.getSize(); ++x)
      if (code.getModule(x, y))
        painter.fillRect((x + kQrQuietZoneModules) * module_pixels, (y + kQrQuietZoneModules) * module_pixels,
                         module_pixels, module_pixels, Qt::black);
  return {std::move(image), code.getVersion()};
}

std::string QrSvg(const std::string& text, int module_units) {
  const qrcodegen::QrCode code = Encoded(text);
  const int side = QrModulesAcross(code.getVersion()) * module_units;
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << side << R"(" height=")" << side
      << R"(" viewBox="0 0 )" << side << ' ' << side << R"(">)" << '\n'
      << R"(<rect width="100%" height="100%" fill="#fff"/>)" << '\n'
      << R"(<path fill="#000" d=")";
  for (int y = 0; y < code.getSize(); ++y)
    for (int x = 0; x < code.getSize(); ++x)
      if (code.getModule(x, y))
        svg << 'M' << (x + kQrQuietZoneModules) * module_units << ',' << (y + kQrQuietZoneModules) * module_units
            << 'h' << module_units << 'v' << module_units << 'h' << -module_units << 'z';
  svg << R"("/>)" << '\n' << "</svg>\n";
  return svg.str();
}

}  // namespace varnoka
