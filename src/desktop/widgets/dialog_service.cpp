/*
 * Puts up modal Qt dialogs and hands back the choice as an index, a path or nothing, and keeps the
 * windows alive during a long load. RunWithProgress passes the load to RunOffThisThread, which
 * turns an event loop on the calling thread while a worker thread does the job. The poll timer and
 * the cancel handler steer that loop by quitting it, so that it asks again whether user input is
 * allowed.
 */
#include "desktop/widgets/dialog_service.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <limits>
#include <thread>

#include "core/files/load_progress.h"
#include "desktop/widgets/settings.h"

namespace varnoka {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Plain:
      return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

// The progress box's steps, how soon it shows and how often it follows the progress.
constexpr int kProgressSteps = 1000;
constexpr int kShowProgressAfterMilliseconds = 1000;
constexpr int kProgressPollMilliseconds = 100;

class QtDialogService final : public DialogService {
 public:
  int ShowMessage(QWidget* parent, const Message& message) override {
    QString text = message.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(IconOf(message.kind), message.title, text, QMessageBox::NoButton, parent);
    QList<QPushButton*> buttons;
    for (const QString& caption : message.buttons) buttons << box.addButton(caption, QMessageBox::AcceptRole);
    // All buttons have the accept role, so with several of them Qt cannot tell by itself which one
    // Esc should press.
    if (!buttons.isEmpty()) box.setEscapeButton(buttons.last());
    if (message.default_button >= 0 && message.default_button < buttons.size())
      box.setDefaultButton(buttons[message.default_button]);
    box.exec();
    const auto pressed = static_cast<int>(buttons.indexOf(box.clickedButton()));
    // A button that is not in the list gives -1 and counts as the last one: index 2 of three
    // captions. Without captions the result is -1.
    return pressed >= 0 ? pressed : static_cast<int>(buttons.size()) - 1;
  }

  std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                const QStringList& items, int selected) override {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(items.value(selected));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The dialog yields only a text, so the index is found again by it; among equal items the
    // first one is returned.
    return static_cast<int>(items.indexOf(dialog.textValue()));
  }

  std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& filter) override {
    const QString path =
        QFileDialog::getOpenFileName(parent, QString(), PlaceToOpenFrom(), QtFileFilter(filter));
    if (path.isEmpty()) return std::nullopt;
    RememberChosenFile(path);
    return path;
  }

  std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& filter,
                                          const QString& default_suffix,
                                          const QString& suggested_path) override {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QtFileFilter(filter));
    dialog.setDefaultSuffix(default_suffix);
    // The path of an existing file comes back without a question, so asking before overwriting is
    // left to the caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(FolderToStartIn());
    if (!suggested_path.isEmpty()) dialog.selectFile(PlaceToSaveTo(suggested_path));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    RememberChosenFile(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
  }

  void PreviewPrint(QWidget* parent, QPrinter& printer,
                    const std::function<void(QPrinter*)>& paint) override {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
    // As large as the window it belongs to, so that the page reads on a projector.
    if (parent) dialog.resize(parent->window()->size());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
  }

  // The box is shown by the poll rather than by QProgressDialog's own timer, so that it never comes up
  // over a dialog the load opened (the column choice).
  void RunWithProgress(QWidget* parent, const QString& label, LoadProgress& progress,
                       const std::function<void()>& work) override {
    QProgressDialog box(label, QStringLiteral("中止"), 0, kProgressSteps, parent);
    box.setWindowTitle(QStringLiteral("データの読み込み"));
    box.setWindowModality(Qt::ApplicationModal);
    // A full bar must neither reset nor hide the box: the work may still be running, and user
    // input is let in only while the box is visible.
    box.setAutoReset(false);
    box.setAutoClose(false);
    box.setMinimumDuration(std::numeric_limits<int>::max());
    QEventLoop loop;
    // Only asks the work to stop. RunOffThisThread keeps waiting until the work has really ended,
    // and as the box is hidden by then, the loop shuts user input out again.
    const auto cancel = [&] {
      progress.Cancel();
      box.hide();
      loop.quit();
    };
    QObject::connect(&box, &QProgressDialog::canceled, &loop, cancel);
    QObject::connect(&box, &QDialog::rejected, &loop, cancel);
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      box.setValue(qRound(progress.Fraction() * kProgressSteps));
      // Cancelled() keeps a box that was just hidden from coming back while the work winds down.
      // While another modal dialog is open, each tick puts the box off, so it shows on the first
      // tick after that dialog has closed.
      if (box.isVisible() || progress.Cancelled() || clock.elapsed() < kShowProgressAfterMilliseconds ||
          QApplication::activeModalWidget())
        return;
      box.show();
      // Makes RunOffThisThread ask takes_input() again; without it the loop would go on excluding
      // user input and the cancel button could not be pressed.
      loop.quit();
    });
    poll.start(kProgressPollMilliseconds);
    RunOffThisThread(work, loop, [&] { return box.isVisible(); });
  }
};

// Not owned: whoever installs a service keeps it alive until another one or nullptr takes its
// place.
DialogService* installed_service = nullptr;

}  // namespace

DialogService& Dialogs() {
  static QtDialogService real_service;
  return installed_service ? *installed_service : real_service;
}

void SetDialogService(DialogService* service) { installed_service = service; }

void RunOffThisThread(const std::function<void()>& work, QEventLoop& loop,
                      const std::function<bool()>& takes_input) {
  // Read and written on this thread only, since the worker sets it through a call queued to
  // `loop`; it needs no lock.
  bool ended = false;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      // An exception that left the thread's function would terminate the program, so it is kept
      // and raised again on the calling thread.
      failure = std::current_exception();
    }
    // Queued, so that quit() runs inside loop.exec(). If the work ends before the loop has
    // started, the call waits for it, whereas a direct quit() would be lost.
    QMetaObject::invokeMethod(
        &loop,
        [&] {
          ended = true;
          loop.quit();
        },
        Qt::QueuedConnection);
  });
  while (!ended) loop.exec(takes_input() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  // After the join the worker no longer touches `failure` or the other locals it holds by
  // reference.
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  // Takes the parts in pairs and drops a label without a pattern. "Data|*.csv;*.txt|All|*" becomes
  // "Data (*.csv *.txt);;All (*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    entries << QStringLiteral("%1 (%2)").arg(parts[i], pattern.replace(';', ' '));
  }
  return entries.join(QStringLiteral(";;"));
}

}  // namespace varnoka
