#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "desktop/widgets/controls.h"

namespace varnoka {

// A caption without its access key: "保存データの読み込み" of "保存データの読み込み(&L)".
QString WithoutAccessKey(QString caption);

// The one button of `window` that shows `caption` (its access key aside), as the pupil finds it.
QAbstractButton& Button(const QWidget& window, const QString& caption);

}  // namespace varnoka
