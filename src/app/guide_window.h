#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/window.h"

namespace varnoka {

// The guide window: the title and explanation of one step of the lesson.
class TForm4 : public SecondaryWindow {
 public:
  TForm4();

  void BitBtn1Click();

  // Sets the title; the static text sizes itself to it.
  void SetTitle(const QString& title);

  // Controls, as designed.
  QLabel* StaticText1;
  QPushButton* BitBtn1;
  QPlainTextEdit* Memo1;
};

}  // namespace varnoka
