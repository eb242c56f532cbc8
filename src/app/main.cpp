#include <QApplication>

#include "app/forms.h"
#include "app/main_window.h"
#include "platform/controls.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  varnoka::InstallFontSubstitutions();
  varnoka::Forms forms;
  forms.Form2->show();
  return QApplication::exec();
}
