#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "desktop/widgets/window.h"

namespace varnoka {

// The guide window: the title and explanation of one step of the lesson. Its controls are named
// "title_text", "ok_button" and "explanation_memo".
class GuideWindow : public SecondaryWindow {
 public:
  GuideWindow();

  void Accept();

  // Sets the title; the static text sizes itself to it.
  void SetTitle(const QString& title);
  // The explanation's lines in place of those shown.
  void SetExplanation(const std::vector<std::string>& lines);

 private:
  QLabel* title_text_;
  QPushButton* ok_button_;
  QPlainTextEdit* explanation_memo_;
};

}  // namespace varnoka
