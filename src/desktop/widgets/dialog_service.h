#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QEventLoop;
class QWidget;
class QPrinter;

namespace varnoka {

class LoadProgress;

enum class MessageKind { Information, Warning, Error, Plain };

// The texts of one message box, as shown to the pupil.
struct Message {
  MessageKind kind;
  QString title;
  QString text;
  QStringList buttons;
  // The button that Enter presses (its index): the first unless the box says otherwise.
  int default_button = 0;
};

// Every modal box and common dialog of the program goes through this service, so that handlers can
// run headlessly in tests with a scripted implementation.
class DialogService {
 public:
  virtual ~DialogService() = default;

  // Shows the box until the pupil presses one of its buttons; the index of that button in
  // `message.buttons`. Closing the box (Esc, the close box) counts as its last button.
  virtual int ShowMessage(QWidget* parent, const Message& message) = 0;

  // The chosen file's full path, or nothing when the pupil cancels. `filter` is in the
  // "label|pattern|label|pattern" form.
  virtual std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& filter) = 0;
  virtual std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& filter,
                                                  const QString& default_suffix,
                                                  const QString& suggested_path) = 0;

  // A choice among `items` in a small dialog, item `selected` chosen at first (what Enter takes): the
  // chosen index, or nothing when the pupil cancels.
  virtual std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                        const QStringList& items, int selected) = 0;

  // Shows the print preview of `printer`, whose pages `paint` draws, until the pupil prints from it
  // or closes it. `paint` runs for the preview and again for the printing.
  virtual void PreviewPrint(QWidget* parent, QPrinter& printer,
                            const std::function<void(QPrinter*)>& paint) = 0;

  // Runs `work` (a load that advances `progress`) off this thread as RunOffThisThread does. A run longer
  // than about a second shows `label` with a bar that follows `progress` and 「中止」, which cancels
  // `progress`; user input goes to that box only.
  virtual void RunWithProgress(QWidget* parent, const QString& label, LoadProgress& progress,
                               const std::function<void()>& work) = 0;
};

// Runs `work` on a thread of its own and returns once it has ended, raising here what it raised. This
// thread meanwhile handles its events in `loop` (the windows paint, timers run), user input only while
// `takes_input()` holds: whatever changes its answer quits `loop`, which then runs on with the new one.
void RunOffThisThread(const std::function<void()>& work, QEventLoop& loop,
                      const std::function<bool()>& takes_input);

// The service that handlers use: the real dialogs unless a test has installed another one.
DialogService& Dialogs();

// Installs `service` for the rest of the run (tests); nullptr puts the real dialogs back.
void SetDialogService(DialogService* service);

// Converts a "label|pattern|label|pattern" filter to Qt's "label (pattern);;label (pattern)".
QString QtFileFilter(const QString& filter);

}  // namespace varnoka
