#include "graph/graph_copy_window.h"

namespace varnoka {

TDhist::TDhist() : SecondaryWindow(QString(), {214, 138}, {302, 261}) {}

}  // namespace varnoka
