/*
 * Creates the program's windows as one set. The first two receive a reference to it while the
 * later members are not yet constructed.
 */
#include "app/forms.h"

#include "app/guide_window.h"
#include "app/main_window.h"
#include "app/step_menu_window.h"
#include "data/data_entry_window.h"
#include "graph/graph_copy_window.h"
#include "graph/options_window.h"

namespace varnoka {

Forms::Forms()
    : Form2(std::make_unique<TForm2>(*this)),
      Form1(std::make_unique<TForm1>(*this)),
      Form4(std::make_unique<TForm4>()),
      Form5(std::make_unique<TForm5>()),
      Form6(std::make_unique<TForm6>()),
      Dhist(std::make_unique<TDhist>()) {}

// unique_ptr can delete only complete types.
Forms::~Forms() = default;

}  // namespace varnoka
