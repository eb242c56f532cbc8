#pragma once

#ifndef __EMSCRIPTEN__
#include <future>
#endif

namespace varnoka {

// Runs `other` on a second thread while `here` runs on this one, and returns when both have ended; an
// exception of either is raised here. The WebAssembly build runs them one after the other: threads
// there need a page served with cross-origin isolation, which a school's plain web server does not do.
template <typename Other, typename Here>
void RunSideBySide(Other other, Here here) {
#ifdef __EMSCRIPTEN__
  other();
  here();
#else
  std::future<void> other_done = std::async(std::launch::async, std::move(other));
  here();
  other_done.get();
#endif
}

}  // namespace varnoka
