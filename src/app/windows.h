#pragma once

#include <memory>
#include <vector>

namespace varnoka {

class StepMenuWindow;
class MainWindow;
class GuideWindow;
class DataEntryWindow;
class OptionsDialog;
class GraphCopyWindow;

// The program's windows, one instance each, living for the whole run. Created in this order; the
// main window first.
struct Windows {
  Windows();
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  std::unique_ptr<MainWindow> main_window;
  std::unique_ptr<StepMenuWindow> step_menu;
  std::unique_ptr<GuideWindow> guide;
  std::unique_ptr<DataEntryWindow> data_entry;
  std::unique_ptr<OptionsDialog> options;
  std::unique_ptr<GraphCopyWindow> startup_graph_copy;
  // The graph copy windows made so far; each stays, shown or hidden, until the program ends.
  std::vector<std::unique_ptr<GraphCopyWindow>> graph_copies;
};

}  // namespace varnoka
