// Start-up to the first painted window, as a whole process. `first_paint varnoka` starts the program's
// windows as the program does; `first_paint label` shows a bare Qt window with one label. When the
// window's first paint is done it prints the monotonic clock in seconds and quits, so that the script
// that started it can subtract the moment it started the process.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "desktop/app/main_window.h"
#include "desktop/app/windows.h"
#include "desktop/widgets/translations.h"
#include "desktop/widgets/window.h"

namespace {

class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%.6f\n", std::chrono::duration<double>(now).count());
        QCoreApplication::exit(0);
      });
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "varnoka") != 0 && std::strcmp(argv[1], "label") != 0)) {
    std::fprintf(stderr, "usage: %s varnoka|label\n", argv[0]);
    return 2;
  }
  const bool bare_label = std::strcmp(argv[1], "label") == 0;
  std::jthread font_configuration;
  if (!bare_label) font_configuration = varnoka::ReadFontConfigurationAhead();
  QApplication application(argc, argv);
  if (!bare_label) varnoka::InstallQtTranslations();
  FirstPaint first_paint;
  if (bare_label) {
    QLabel label("Varnoka");
    label.installEventFilter(&first_paint);
    label.show();
    return QApplication::exec();
  }
  font_configuration.join();
  varnoka::Windows windows;
  windows.Main().installEventFilter(&first_paint);
  windows.ShowAtStartUp();
  return QApplication::exec();
}
