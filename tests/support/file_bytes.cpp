/*
 * Reads a whole file, naming its path in the test failure when opening fails.
 */
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QFile>

namespace varnoka {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

}  // namespace varnoka
