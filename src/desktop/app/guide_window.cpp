/*
 * Shows a title and an explanation that callers replace through two setters; its OK button hides
 * the window.
 */
#include "desktop/app/guide_window.h"

#include "desktop/widgets/command.h"
#include "desktop/widgets/controls.h"

namespace varnoka {

// Laid out for the 600 × 400 at which the step menu shows it: the box holds every step's lines whole.
GuideWindow::GuideWindow() : SecondaryWindow(QStringLiteral("使い方ガイド"), {252, 154}, {600, 370}) {
  title_text_ = MakeLabel(this, {}, {48, 24, 136, 20}, 16);
  ok_button_ = MakeButton(this, QStringLiteral("OK"), {244, 312, 105, 33});
  explanation_memo_ = MakeMemo(this, {48, 64, 497, 229}, 19);
  title_text_->setObjectName("title_text");
  ok_button_->setObjectName("ok_button");
  explanation_memo_->setObjectName("explanation_memo");
  HideScrollBars(explanation_memo_);
  ShowTextOnly(explanation_memo_);
  OnClick(ok_button_, this, [this] { Accept(); });
}

// The window is only hidden, so its texts remain for the next showing.
void GuideWindow::Accept() { hide(); }

void GuideWindow::SetTitle(const QString& title) {
  title_text_->setText(title);
  // The label starts 136 wide, so a longer title would otherwise be cut.
  title_text_->adjustSize();
}

void GuideWindow::SetExplanation(const std::vector<std::string>& lines) {
  // Appending follows, so the old lines go first; an empty list leaves the box blank.
  explanation_memo_->clear();
  for (const std::string& line : lines) AppendLine(explanation_memo_, QString::fromStdString(line));
}

}  // namespace varnoka
