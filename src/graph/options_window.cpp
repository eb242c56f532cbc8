#include "graph/options_window.h"

#include <QEvent>

#include "platform/command.h"
#include "platform/controls.h"

namespace varnoka {
namespace {

constexpr int kTitleFontPixels = 19;
constexpr int kCaptionFontPixels = 13;

// A label that sizes itself to its caption.
QLabel* MakeCaption(QWidget* parent, const QString& caption, QPoint position, int font_pixels) {
  QLabel* label = MakeLabel(parent, caption, {position, QSize()}, font_pixels);
  label->adjustSize();
  return label;
}

}  // namespace

TForm6::TForm6() : SecondaryWindow(QStringLiteral("ヒストグラムのオプション"), {178, 167}, {319, 206}) {
  CreateControls();
  OnClick(Button1, this, [this] { Button1Click(); });
  OnClick(Button2, this, [this] { Button2Click(); });
}

void TForm6::CreateControls() {
  Label3 = MakeCaption(this, QStringLiteral("ヒストグラムのオプション"), {56, 8}, kTitleFontPixels);
  Label1 = MakeCaption(this, QStringLiteral("Y軸の刻み幅"), {56, 51}, kCaptionFontPixels);
  Label2 = MakeCaption(this, QStringLiteral("X軸の単位"), {56, 75}, kCaptionFontPixels);
  Label4 = MakeCaption(this, QStringLiteral("Ｙ軸の単位"), {56, 99}, kCaptionFontPixels);
  SpinEdit1 = new SpinEdit(this, 0, 20, 5);
  SpinEdit1->setGeometry(144, 48, 57, 21);
  Edit1 = MakeEdit(this, {}, {144, 72, 57, 20});
  Edit2 = MakeEdit(this, {}, {144, 96, 57, 20});
  Button1 = MakeButton(this, QStringLiteral("OK"), {56, 128, 73, 25});
  Button2 = MakeButton(this, QStringLiteral("キャンセル"), {168, 128, 81, 25});
  setTabOrder(SpinEdit1, Edit1);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Button1);
  setTabOrder(Button1, Button2);
}

std::string TForm6::XUnitText() const { return TextOf(Edit1); }

std::string TForm6::YUnitText() const { return TextOf(Edit2); }

bool TForm6::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return SecondaryWindow::event(event);
}

void TForm6::FormActivate() {
  SavedTickStep = SpinEdit1->Value();
  SavedXUnit = Edit1->text();
  SavedYUnit = Edit2->text();
}

// The tick step typed beyond its range is brought into it before the graph reads it.
void TForm6::Button1Click() {
  SpinEdit1->CommitRange();
  hide();
}

void TForm6::Button2Click() {
  SpinEdit1->SetValue(SavedTickStep);
  Edit1->setText(SavedXUnit);
  Edit2->setText(SavedYUnit);
  hide();
}

}  // namespace varnoka
