#include "app/main_window.h"

// Commands whose subsystems are not built yet: each does nothing until its subsystem defines it.
namespace varnoka {

void TForm2::N6Click() {}
void TForm2::N12Click() {}

}  // namespace varnoka
