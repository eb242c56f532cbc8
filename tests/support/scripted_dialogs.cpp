#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace varnoka {
namespace {

std::optional<QString> TakeAnswer(std::deque<QString>& queue, const char* dialog) {
  if (queue.empty()) {
    ADD_FAILURE() << "unexpected " << dialog << " dialog";
    return std::nullopt;
  }
  const QString answer = queue.front();
  queue.pop_front();
  if (answer.isNull()) return std::nullopt;
  return answer;
}

}  // namespace

void ScriptedDialogs::ShowMessage(QWidget*, const Message& message) { messages_.push_back(message); }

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

bool ScriptedDialogs::ConfirmPrint(QWidget*, QPrinter& printer) {
  const auto pdf_path = TakeAnswer(print_answers_, "print");
  if (!pdf_path) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*pdf_path);
  return true;
}

}  // namespace varnoka
