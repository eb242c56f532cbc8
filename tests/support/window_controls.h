#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "platform/controls.h"

namespace varnoka {

// The one button of `window` that shows `caption`, as the pupil finds it.
QAbstractButton& Button(const QWidget& window, const QString& caption);

}  // namespace varnoka
