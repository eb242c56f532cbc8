#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace varnoka {

// What a real QR code reader (zbarimg, of Debian's zbar-tools) reads from the picture saved as PNG.
inline QString ReadQrCode(const QImage& image) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("code.png"));
  EXPECT_TRUE(image.save(path));
  QProcess reader;
  reader.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
  EXPECT_TRUE(reader.waitForFinished()) << "zbarimg (Debian's zbar-tools) is needed";
  return QString::fromUtf8(reader.readAllStandardOutput()).chopped(1);  // less its closing newline
}

}  // namespace varnoka
