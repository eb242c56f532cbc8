#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace varnoka {

// The control of `window` with the object name `name` and the type T, as the pupil's typing and clicks
// reach it. A control that is missing, or of another type, ends the test with a failure that names it.
template <class T>
T& Control(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromLatin1(name));
  if (!control)
    throw std::logic_error(std::string("the window has no control named ") + name + " of this type");
  return *control;
}

// The one button of `window` that shows `caption`, as the pupil finds it.
QAbstractButton& Button(const QWidget& window, const QString& caption);

}  // namespace varnoka
