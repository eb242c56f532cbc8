#pragma once

#include <QAbstractButton>
#include <QRect>
#include <QWidget>
#include <ostream>

#include "desktop/widgets/controls.h"

// Rectangles in test failures as x, y, width × height.
void PrintTo(const QRect& rect, std::ostream* out);

namespace varnoka {

// A caption without its access key: "保存データの読み込み" of "保存データの読み込み(&L)".
QString WithoutAccessKey(QString caption);

// The one button of `window` that shows `caption` (its access key aside), as the pupil finds it.
QAbstractButton& Button(const QWidget& window, const QString& caption);

// Lets the shown windows' layouts settle, as they have before the pupil's next click: a grid that gains
// or loses its scroll bar asks for its new width once the layout has given it its height, a round later.
void SettleLayouts();

}  // namespace varnoka
