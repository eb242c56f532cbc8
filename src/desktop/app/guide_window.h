#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/widgets/window.h"

namespace varnoka {

// The guide window: the title and explanation of one step of the lesson.
class GuideWindow : public SecondaryWindow {
 public:
  GuideWindow();

  void Accept();

  // Sets the title; the static text sizes itself to it.
  void SetTitle(const QString& title);

  // Controls.
  QLabel* title_text_;
  QPushButton* ok_button_;
  QPlainTextEdit* explanation_memo_;
};

}  // namespace varnoka
