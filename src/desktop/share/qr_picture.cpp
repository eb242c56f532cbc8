#include "desktop/share/qr_picture.h"

#include <qrcodegen.hpp>

#include <QPainter>

#include "core/text/errors.h"
#include "desktop/widgets/controls.h"

namespace varnoka {
namespace {

constexpr int kQuietZoneModules = 4;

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
  const int modules = code.getSize() + 2 * kQuietZoneModules;
  QImage image = MakeImage(modules * module_pixels, modules * module_pixels);
  QPainter painter(&image);
  for (int y = 0; y < code.getSize(); ++y)
    for (int x = 0; x < code.getSize(); ++x)
      if (code.getModule(x, y))
        painter.fillRect((x + kQuietZoneModules) * module_pixels, (y + kQuietZoneModules) * module_pixels,
                         module_pixels, module_pixels, Qt::black);
  return {std::move(image), code.getVersion()};
}

}  // namespace varnoka
