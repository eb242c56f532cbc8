#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "desktop/widgets/dialog_service.h"

namespace varnoka {

// Answers the program's dialogs from queues filled by the test and records every message shown.
// A dialog that the test did not script fails the test instead of blocking it.
class ScriptedDialogs final : public DialogService {
 public:
  ScriptedDialogs() { SetDialogService(this); }
  ~ScriptedDialogs() override { SetDialogService(nullptr); }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // Queues the answer of the next open or save dialog: a path, or nothing for Cancel.
  void AnswerOpen(const std::optional<QString>& path) { open_answers_.push_back(path.value_or(QString())); }
  void AnswerSave(const std::optional<QString>& path) { save_answers_.push_back(path.value_or(QString())); }
  // Queues the answer of the next print preview: a PDF file to print into, or nothing to close it.
  void AnswerPrint(const std::optional<QString>& pdf_path) {
    print_answers_.push_back(pdf_path.value_or(QString()));
  }

  // Queues the button pressed in the next box that has more than one button (its index).
  void AnswerQuestion(int button) { question_answers_.push_back(button); }
  // Queues the answer of the next choice among items: an index, or nothing for Cancel.
  void AnswerChoice(std::optional<int> item) { choice_answers_.push_back(item); }
  // Queues OK on the item the next choice selects at first, as Enter does.
  void AcceptFirstChoice() { choice_answers_.push_back(kSelectedItem); }
  // Presses 「中止」 in the next load's progress box as soon as the load starts; unless so scripted, a
  // load runs to its end.
  void CancelNextLoad() { cancel_next_load_ = true; }

  const std::vector<Message>& messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

  struct SaveRequest {
    QString filter;
    QString default_suffix;
    QString suggested_path;
  };
  // The items offered by each choice dialog so far, and the item each selected at first.
  const std::vector<QStringList>& choices() const { return choices_; }
  const std::vector<int>& first_choices() const { return first_choices_; }
  const std::vector<QString>& open_filters() const { return open_filters_; }
  const std::vector<SaveRequest>& save_requests() const { return save_requests_; }
  // The labels of the loads run with a progress so far, and how far each progress had come when its
  // load ended.
  const std::vector<QString>& progress_labels() const { return progress_labels_; }
  const std::vector<double>& progress_at_end() const { return progress_at_end_; }

  int ShowMessage(QWidget* parent, const Message& message) override;
  std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                const QStringList& items, int selected) override;
  std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& filter) override;
  std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& filter,
                                          const QString& default_suffix,
                                          const QString& suggested_path) override;
  void PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;
  // Runs the work off the test's thread, as the program does, without a box.
  void RunWithProgress(QWidget* parent, const QString& label, LoadProgress& progress,
                       const std::function<void()>& work) override;

 private:
  // A null string stands for Cancel.
  std::deque<QString> open_answers_;
  std::deque<QString> save_answers_;
  std::deque<QString> print_answers_;
  std::deque<int> question_answers_;
  std::deque<std::optional<int>> choice_answers_;
  std::vector<Message> messages_;
  static constexpr int kSelectedItem = -1;
  std::vector<QStringList> choices_;
  std::vector<int> first_choices_;
  std::vector<QString> open_filters_;
  std::vector<SaveRequest> save_requests_;
  bool cancel_next_load_ = false;
  std::vector<QString> progress_labels_;
  std::vector<double> progress_at_end_;
};

}  // namespace varnoka
