#include "app/main_window.h"

// Commands whose subsystems are not built yet: each does nothing until its subsystem defines it.
namespace varnoka {

void TForm2::Button3Click() {}
void TForm2::PaintBox1Paint() {}
void TForm2::N7Click() {}
void TForm2::Button7Click() {}

}  // namespace varnoka
