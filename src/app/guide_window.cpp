#include "app/guide_window.h"

namespace varnoka {

TForm4::TForm4() : SecondaryWindow(QStringLiteral("使い方ガイド"), {252, 154}, {600, 370}) {}

}  // namespace varnoka
