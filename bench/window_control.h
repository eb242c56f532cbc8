#pragma once

#include <QWidget>

namespace varnoka {

// The control of `window` with the object name `name` and the type T; a benchmark stops at once
// without it.
template <class T>
T& Control(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromLatin1(name));
  if (!control) qFatal("the window has no control named %s of this type", name);
  return *control;
}

}  // namespace varnoka
