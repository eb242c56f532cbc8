#pragma once

#include <QImage>

namespace varnoka {

// The program's 42 × 42 emblem: a small histogram.
QImage Emblem();

}  // namespace varnoka
