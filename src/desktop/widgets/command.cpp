/*
 * Connects control signals to handlers so that an error in one ends in a message box. The OnClick
 * family goes through RunOnSignal to RunCommand, whose catch blocks lead to ShowStandardError and
 * ShowOkBox. A live SilentMessages mutes that last step, so the error is then dropped without a
 * box.
 */
#include "desktop/widgets/command.h"

#include "core/text/error_text.h"
#include "core/text/errors.h"

namespace varnoka {

void ShowOkBox(QWidget* window, MessageKind kind, const QString& title, const QString& text) {
  if (SilentMessages::Active()) return;
  Dialogs().ShowMessage(window, {kind, title, text, {QStringLiteral("OK")}});
}

void ShowStandardError(QWidget* window, const std::string& message) {
  ShowOkBox(window, MessageKind::Error, QString::fromUtf8(kProgramName),
            QString::fromStdString(StandardErrorText(message)));
}

void RunCommand(QWidget* window, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    // Caught ahead of std::exception, its base class, to show a readable text in place of what().
    ShowStandardError(window, "メモリが不足しています");
  } catch (const std::exception& error) {
    ShowStandardError(window, error.what());
  }
}

namespace {

// The signal runs the handler through RunCommand; the signal's arguments are not used.
template <typename Sender, typename Signal>
void RunOnSignal(const Sender* sender, Signal signal, QWidget* window, std::function<void()> handler) {
  // The window is the connection's context: once it is destroyed, Qt drops the connection and the
  // handler cannot run with a dangling pointer.
  QObject::connect(sender, signal, window,
                   [window, handler = std::move(handler)] { RunCommand(window, handler); });
}

}  // namespace

void OnClick(QAbstractButton* button, QWidget* window, std::function<void()> handler) {
  RunOnSignal(button, &QAbstractButton::clicked, window, std::move(handler));
}

void OnClick(QAction* item, QWidget* window, std::function<void()> handler) {
  RunOnSignal(item, &QAction::triggered, window, std::move(handler));
}

void OnEnter(QLineEdit* edit, QWidget* window, std::function<void()> handler) {
  RunOnSignal(edit, &QLineEdit::returnPressed, window, std::move(handler));
}

void OnEdited(QLineEdit* edit, QWidget* window, std::function<void()> handler) {
  RunOnSignal(edit, &QLineEdit::editingFinished, window, [edit, handler = std::move(handler)] {
    // editingFinished also comes when the box is left untouched; the modified flag is set by
    // typing and cleared by setText.
    if (!edit->isModified()) return;
    // Cleared before the handler runs: if the handler opens a box and the edit loses focus, the
    // second signal finds nothing modified and stops.
    edit->setModified(false);
    handler();
  });
}

void OnLink(QLabel* label, QWidget* window, std::function<void()> handler) {
  RunOnSignal(label, &QLabel::linkActivated, window, std::move(handler));
}

void OnClick(RadioGroup* group, QWidget* window, std::function<void()> handler) {
  RunOnSignal(&group->Buttons(), &QButtonGroup::idClicked, window, std::move(handler));
}

}  // namespace varnoka
