#pragma once

#include <QEventLoop>

#include "desktop/widgets/dialog_service.h"

namespace varnoka {

// Answers every open dialog with one file while it exists, and keeps the last message shown, so
// that a benchmark can drive the load without a person.
class OpenDialogAnswer final : public DialogService {
 public:
  explicit OpenDialogAnswer(QString path);
  ~OpenDialogAnswer() override;
  OpenDialogAnswer(const OpenDialogAnswer&) = delete;
  OpenDialogAnswer& operator=(const OpenDialogAnswer&) = delete;

  const QString& LastMessage() const { return last_message_; }

  int ShowMessage(QWidget*, const Message& message) override {
    last_message_ = message.text;
    return 0;
  }
  std::optional<int> ChooseItem(QWidget*, const QString&, const QString&, const QStringList&, int) override {
    return std::nullopt;
  }
  std::optional<QString> ChooseFileToOpen(QWidget*, const QString&) override { return path_; }
  std::optional<QString> ChooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  void PreviewPrint(QWidget*, QPrinter&, const std::function<void(QPrinter*)>&) override {}
  // The load runs off the window's thread, as in the program, without a box.
  void RunWithProgress(QWidget*, const QString&, LoadProgress&, const std::function<void()>& work) override {
    QEventLoop loop;
    RunOffThisThread(work, loop, [] { return false; });
  }

 private:
  QString path_;
  QString last_message_;
};

}  // namespace varnoka
