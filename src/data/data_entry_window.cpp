#include "data/data_entry_window.h"

#include "platform/controls.h"

namespace varnoka {

TForm5::TForm5() : SecondaryWindow(QStringLiteral("Form5"), {246, 105}, QSize(611, 573) + kWindowFrame) {
  setFont(PixelFont(QStringLiteral("Tahoma"), 11));
}

}  // namespace varnoka
