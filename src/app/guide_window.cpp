#include "app/guide_window.h"

#include "platform/command.h"
#include "platform/controls.h"

namespace varnoka {

TForm4::TForm4() : SecondaryWindow(QStringLiteral("使い方ガイド"), {252, 154}, {600, 370}) {
  StaticText1 = MakeLabel(this, {}, {48, 32, 136, 20}, 16);
  BitBtn1 = MakeButton(this, QStringLiteral("OK"), {248, 272, 105, 33});
  Memo1 = MakeMemo(this, {88, 88, 385, 161}, 19);
  HideScrollBars(Memo1);
  Memo1->setEnabled(false);
  OnClick(BitBtn1, this, [this] { BitBtn1Click(); });
}

void TForm4::BitBtn1Click() { hide(); }

void TForm4::SetTitle(const QString& title) {
  StaticText1->setText(title);
  StaticText1->adjustSize();
}

}  // namespace varnoka
