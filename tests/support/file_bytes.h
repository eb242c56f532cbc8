#pragma once

#include <QByteArray>
#include <QString>

namespace varnoka {

// The whole content of a file; a file that cannot be opened fails the test and reads as empty.
QByteArray ReadBytes(const QString& path);

}  // namespace varnoka
