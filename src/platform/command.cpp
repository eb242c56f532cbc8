/*
 * Connects widget signals to handlers so that a failing handler ends in a message box instead of
 * an exception passing into Qt's event loop. The OnClick, OnEnter and OnLink overloads differ only
 * in the signal; they all go through RunCommand, which hands the error text to ShowStandardError.
 */
#include "platform/command.h"

#include "platform/error_text.h"
#include "platform/errors.h"

namespace varnoka {

void ShowOkBox(QWidget* window, MessageKind kind, const QString& title, const QString& text) {
  if (SilentMessages::Active()) return;
  Dialogs().ShowMessage(window, {kind, title, text, {QStringLiteral("OK")}});
}

void ShowStandardError(QWidget* window, const std::string& message) {
  // The text gets its final period here: "メモリが不足しています" ends in a multibyte character other than
  // "。", so "." is added.
  ShowOkBox(window, MessageKind::Error, QString::fromUtf8(kProgramName),
            QString::fromStdString(StandardErrorText(message)));
}

void RunCommand(QWidget* window, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    ShowStandardError(window, "メモリが不足しています");
  } catch (const std::exception& error) {
    ShowStandardError(window, error.what());
  }
}

void OnClick(QAbstractButton* button, QWidget* window, std::function<void()> handler) {
  // With window as context object, Qt drops the connection when the window is destroyed, so the
  // captured pointer is not used afterwards.
  QObject::connect(button, &QAbstractButton::clicked, window,
                   [window, handler = std::move(handler)] { RunCommand(window, handler); });
}

void OnClick(QAction* item, QWidget* window, std::function<void()> handler) {
  QObject::connect(item, &QAction::triggered, window,
                   [window, handler = std::move(handler)] { RunCommand(window, handler); });
}

void OnEnter(QLineEdit* edit, QWidget* window, std::function<void()> handler) {
  QObject::connect(edit, &QLineEdit::returnPressed, window,
                   [window, handler = std::move(handler)] { RunCommand(window, handler); });
}

void OnLink(QLabel* label, QWidget* window, std::function<void()> handler) {
  QObject::connect(label, &QLabel::linkActivated, window,
                   [window, handler = std::move(handler)] { RunCommand(window, handler); });
}

void OnClick(RadioGroup* group, QWidget* window, std::function<void()> handler) {
  // idClicked comes from user clicks, not from checking a button in code; the id is dropped.
  QObject::connect(&group->Buttons(), &QButtonGroup::idClicked, window,
                   [window, handler = std::move(handler)] { RunCommand(window, handler); });
}

}  // namespace varnoka
