#include "app/step_menu_window.h"

namespace varnoka {

TForm1::TForm1(Forms& forms) : SecondaryWindow(QStringLiteral("Form1"), {-1, 110}, {263, 428}), forms_(forms) {}

}  // namespace varnoka
