/*
 * Builds a window that shows a title and an explanation; its OK button only hides it, so it can be
 * shown again.
 */
#include "app/guide_window.h"

#include "platform/command.h"
#include "platform/controls.h"

namespace varnoka {

GuideWindow::GuideWindow() : SecondaryWindow(QStringLiteral("使い方ガイド"), {252, 154}, {600, 370}) {
  title_text_ = MakeLabel(this, {}, {48, 32, 136, 20}, 16);
  ok_button_ = MakeButton(this, QStringLiteral("OK"), {248, 272, 105, 33});
  explanation_memo_ = MakeMemo(this, {88, 88, 385, 161}, 19);
  HideScrollBars(explanation_memo_);
  // Disabled, the text takes neither typing nor focus.
  explanation_memo_->setEnabled(false);
  OnClick(ok_button_, this, [this] { Accept(); });
}

void GuideWindow::Accept() { hide(); }

void GuideWindow::SetTitle(const QString& title) {
  title_text_->setText(title);
  // A label outside a layout keeps its old size after setText.
  title_text_->adjustSize();
}

}  // namespace varnoka
