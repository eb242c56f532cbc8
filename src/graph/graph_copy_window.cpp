/*
 * Shows one picture of fixed size with a popup menu on it, whose single entry copies the bitmap
 * the picture holds at that moment to the clipboard.
 */
#include "graph/graph_copy_window.h"

#include "platform/command.h"

namespace varnoka {

GraphCopyWindow::GraphCopyWindow() : SecondaryWindow(QString(), {214, 138}, {302, 261}) {
  picture_ = new Picture(this);
  picture_->setGeometry(0, 0, 289, 225);
  popup_menu_ = new QMenu(this);
  copy_action_ = popup_menu_->addAction(QStringLiteral("クリップボードへコピー"));
  AttachPopupMenu(picture_, popup_menu_);
  OnClick(copy_action_, this, [this] { CopyPictureToClipboard(); });
}

void GraphCopyWindow::CopyPictureToClipboard() { CopyToClipboard(picture_->Bitmap()); }

}  // namespace varnoka
