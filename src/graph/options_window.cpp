#include "graph/options_window.h"

namespace varnoka {

TForm6::TForm6() : SecondaryWindow(QStringLiteral("ヒストグラムのオプション"), {178, 167}, {319, 206}) {}

}  // namespace varnoka
