#include "graph/graph_copy_window.h"

#include "platform/command.h"

namespace varnoka {

TDhist::TDhist() : SecondaryWindow(QString(), {214, 138}, {302, 261}) {
  Image1 = new Picture(this);
  Image1->setGeometry(0, 0, 289, 225);
  PopupMenu1 = new QMenu(this);
  N7 = PopupMenu1->addAction(QStringLiteral("クリップボードへコピー"));
  AttachPopupMenu(Image1, PopupMenu1);
  OnClick(N7, this, [this] { N7Click(); });
}

void TDhist::N7Click() { CopyToClipboard(Image1->Bitmap()); }

}  // namespace varnoka
