/*
 * Creates the program's windows and makes accepting the options redraw the main window's graph.
 */
#include "app/windows.h"

#include "app/guide_window.h"
#include "app/main_window.h"
#include "app/step_menu_window.h"
#include "data/data_entry_window.h"
#include "graph/graph_copy_window.h"
#include "graph/options_window.h"

namespace varnoka {

// The pointers declared later are still null while the first two constructors receive this object.
Windows::Windows()
    : main_window(std::make_unique<MainWindow>(*this)),
      step_menu(std::make_unique<StepMenuWindow>(*this)),
      guide(std::make_unique<GuideWindow>()),
      data_entry(std::make_unique<DataEntryWindow>()),
      options(std::make_unique<OptionsDialog>()),
      startup_graph_copy(std::make_unique<GraphCopyWindow>()) {
  options->SetAcceptHandler([this] { main_window->RedrawGraph(); });
}

// Deleting through unique_ptr needs the complete window types, which are included here.
Windows::~Windows() = default;

}  // namespace varnoka
