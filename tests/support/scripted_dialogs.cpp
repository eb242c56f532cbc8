/*
 * Stands in for the dialogs: each call records what it was asked, where a record is kept, and
 * takes the next answer from the front of its queue. An empty queue reports a test failure and
 * returns a fallback, so the program under test runs on instead of waiting. Answers must therefore
 * be queued before the command that opens the dialog.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPrinter>
#include <QScopeGuard>

#include "core/files/load_progress.h"

namespace varnoka {
namespace {

std::optional<QString> TakeAnswer(std::deque<QString>& queue, const char* dialog) {
  if (queue.empty()) {
    ADD_FAILURE() << "unexpected " << dialog << " dialog";
    return std::nullopt;
  }
  const QString answer = queue.front();
  queue.pop_front();
  // Null means Cancel; an empty string that is not null would be passed on as an answer.
  if (answer.isNull()) return std::nullopt;
  return answer;
}

}  // namespace

int ScriptedDialogs::ShowMessage(QWidget*, const Message& message) {
  messages_.push_back(message);
  // A box with at most one button asks nothing, so it uses up no queued answer.
  if (message.buttons.size() <= 1) return 0;
  if (question_answers_.empty()) {
    ADD_FAILURE() << "unexpected question: " << message.text.toStdString();
    return static_cast<int>(message.buttons.size()) - 1;
  }
  const int button = question_answers_.front();
  question_answers_.pop_front();
  return button;
}

std::optional<int> ScriptedDialogs::ChooseItem(QWidget*, const QString&, const QString&,
                                               const QStringList& items, int selected) {
  choices_.push_back(items);
  first_choices_.push_back(selected);
  if (choice_answers_.empty()) {
    ADD_FAILURE() << "unexpected choice among " << items.join(' ').toStdString();
    return std::nullopt;
  }
  const std::optional<int> item = choice_answers_.front();
  choice_answers_.pop_front();
  // A queued Cancel holds no value, never equals the marker and is returned as it is.
  return item == kSelectedItem ? selected : item;
}

std::optional<QString> ScriptedDialogs::ChooseFileToOpen(QWidget*, const QString& filter) {
  open_filters_.push_back(filter);
  return TakeAnswer(open_answers_, "open");
}

std::optional<QString> ScriptedDialogs::ChooseFileToSave(QWidget*, const QString& filter,
                                                         const QString& default_suffix,
                                                         const QString& suggested_path) {
  save_requests_.push_back({filter, default_suffix, suggested_path});
  return TakeAnswer(save_answers_, "save");
}

// Printing from the preview, without showing it: the pages go straight into the PDF file.
void ScriptedDialogs::PreviewPrint(QWidget*, QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
  const auto pdf_path = TakeAnswer(print_answers_, "print preview");
  if (!pdf_path) return;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*pdf_path);
  paint(&printer);
}

void ScriptedDialogs::RunWithProgress(QWidget*, const QString& label, LoadProgress& progress,
                                      const std::function<void()>& work) {
  progress_labels_.push_back(label);
  // The flag is cleared as it is read, so it cancels this one load and not the next. Cancelling
  // comes before the work starts, so the work meets a cancelled progress from its first step.
  if (std::exchange(cancel_next_load_, false)) progress.Cancel();
  // A guard records the fraction even when an exception leaves this function, which keeps one
  // entry per label.
  const auto record_end = qScopeGuard([&] { progress_at_end_.push_back(progress.Fraction()); });
  QEventLoop loop;
  RunOffThisThread(work, loop, [] { return false; });
}

}  // namespace varnoka
