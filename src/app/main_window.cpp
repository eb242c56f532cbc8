#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "app/about.h"
#include "app/emblem.h"
#include "app/forms.h"
#include "app/step_menu_window.h"
#include "data/data_entry_window.h"
#include "graph/options_window.h"
#include "platform/command.h"
#include "platform/window.h"

namespace varnoka {
TForm2::TForm2(Forms& forms) : forms_(forms), client_(new QWidget(this)) {
  setWindowTitle(QStringLiteral("Varnoka"));
  setFont(WindowFont());
  setCentralWidget(client_);
  CreateControls();
  CreateMenus();
  SetTabOrder();
  ConnectCommands();
  resize(1007, 619 + menuBar()->sizeHint().height());
  move(-6, 99);
  FormCreate();
}

void TForm2::CreateControls() {
  QWidget* c = client_;
  Label1 = MakeLabel(c, QStringLiteral("データ"), {8, 80, 51, 19}, 19);
  StringGrid1 = new TextGrid(c);
  StringGrid1->setGeometry(48, 136, 265, 137);
  StringGrid1->SetDefaultColWidth(50);
  StringGrid1->SetColCount(5);
  StringGrid1->SetRowCount(5);
  Label2 = MakeLabel(c, QStringLiteral("問題"), {8, 8, 38, 19}, 19);
  Label3 = MakeLabel(c, QStringLiteral("度数分布表"), {344, 80, 95, 19}, 19);
  StringGrid2 = new TextGrid(c);
  StringGrid2->setGeometry(400, 216, 193, 129);
  StringGrid2->SetColCount(2);
  StringGrid2->SetRowCount(5);
  StringGrid2->SetFixed(1, 0);
  StringGrid2->SetColWidth(0, 82);
  StringGrid2->SetColWidth(1, 62);
  Label4 = MakeLabel(c, QStringLiteral("ファイル名"), {32, 116, 53, 12});
  Edit2 = MakeEdit(c, {}, {96, 112, 137, 20});
  Label5 = MakeLabel(c, QStringLiteral("データ数"), {102, 306, 45, 12});
  Edit3 = MakeEdit(c, {}, {160, 304, 81, 20});
  Button1 = MakeButton(c, QStringLiteral("保存データの読み込み"), {88, 80, 161, 25});
  Button2 = MakeButton(c, QStringLiteral("度数分布表の作成"), {544, 120, 105, 25});
  Edit4 = MakeEdit(c, {}, {448, 120, 81, 20});
  Edit5 = MakeEdit(c, QStringLiteral("5"), {448, 144, 81, 20});
  Label6 = MakeLabel(c, QStringLiteral("最初の階級の最小値"), {328, 123, 108, 12});
  Label7 = MakeLabel(c, QStringLiteral("階級の幅"), {352, 147, 48, 12});
  StringGrid3 = new TextGrid(c);
  StringGrid3->setGeometry(88, 400, 137, 185);
  StringGrid3->SetColCount(2);
  StringGrid3->SetRowCount(5);
  StringGrid3->SetFixed(1, 1);
  StringGrid3->hide();
  Button3 = MakeButton(c, QStringLiteral("グラフの作成"), {704, 8, 113, 33});
  PaintBox1 = new PaintBox(c);
  PaintBox1->setGeometry(672, 144, 289, 225);
  Button5 = MakeButton(c, QStringLiteral("代表値の計算"), {112, 360, 113, 25});
  Button6 = MakeButton(c, QStringLiteral("使い方"), {240, 528, 105, 33});
  Button6->hide();
  Memo1 = MakeMemo(c, {72, 8, 505, 65}, 24);
  CheckBox2 = MakeCheckBox(c, QStringLiteral("代表値付き"), {840, 16, 97, 17});
  Image1 = new Picture(c);
  Image1->setGeometry(520, 384, 97, 49);
  Image2 = new Picture(c);
  Image2->setGeometry(416, 384, 97, 49);
  CheckBox1 = MakeCheckBox(c, QStringLiteral("相対度数付き"), {544, 152, 97, 17});
  Button7 = MakeButton(c, QStringLiteral("グラフのコピー"), {752, 392, 137, 33});
  RadioGroup1 = new RadioGroup(c, QStringLiteral("グラフの種類"),
                               {QStringLiteral("ヒストグラム"), QStringLiteral("度数多角形")});
  RadioGroup1->setGeometry(704, 64, 217, 73);
  RadioGroup1->SetItemIndex(0);
  Image3 = new Picture(c);
  Image3->setGeometry(944, 8, 57, 57);
  Image3->SetBitmap(Emblem());
}

void TForm2::CreateMenus() {
  N1 = menuBar()->addMenu(QStringLiteral("ファイル"));
  N2 = N1->addAction(QStringLiteral("データの読み込み"));
  N3 = N1->addAction(QStringLiteral("データの作成"));
  N4 = N1->addAction(QStringLiteral("終了"));
  N5 = menuBar()->addMenu(QStringLiteral("印刷"));
  N6 = N5->addAction(QStringLiteral("フォーム全体"));
  N12 = N5->addAction(QStringLiteral("ヒストグラム"));
  N8 = menuBar()->addMenu(QStringLiteral("ヒストグラム"));
  N9 = N8->addAction(QStringLiteral("オプション"));
  N10 = menuBar()->addMenu(QStringLiteral("ヘルプ"));
  N11 = N10->addAction(QStringLiteral("バージョン情報"));
  PopupMenu1 = new QMenu(this);
  N7 = PopupMenu1->addAction(QStringLiteral("クリップボードへコピー"));
  AttachPopupMenu(PaintBox1, PopupMenu1);
  PopupMenu2 = new QMenu(this);
  N13 = PopupMenu2->addAction(QStringLiteral("クリップボードへコピー"));
  AttachPopupMenu(StringGrid2, PopupMenu2);
}

void TForm2::SetTabOrder() {
  const QWidget* order[] = {StringGrid1, StringGrid2, Edit2,       Edit3,   Button1,    Button2,
                            Edit4,       Edit5,       StringGrid3, Button3, Button5,    Button6,
                            Memo1,       CheckBox2,   CheckBox1,   Button7, RadioGroup1};
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

void TForm2::ConnectCommands() {
  OnClick(Button1, this, [this] { Button1Click(); });
  OnClick(N2, this, [this] { N2Click(); });
  OnClick(N3, this, [this] { N3Click(); });
  OnClick(N4, this, [this] { N4Click(); });
  OnClick(Button2, this, [this] { Button2Click(); });
  OnClick(N13, this, [this] { N13Click(); });
  OnClick(Button5, this, [this] { Button5Click(); });
  OnClick(Button3, this, [this] { Button3Click(); });
  OnClick(N7, this, [this] { N7Click(); });
  OnClick(Button7, this, [this] { Button7Click(); });
  OnClick(N9, this, [this] { N9Click(); });
  OnClick(N6, this, [this] { N6Click(); });
  OnClick(N12, this, [this] { N12Click(); });
  OnClick(N11, this, [this] { N11Click(); });
  OnClick(Button6, this, [this] { Button6Click(); });
  StringGrid2->SetDrawCellHandler([this](const TextGrid::CellPaint& cell) { StringGrid2DrawCell(cell); });
  // A repaint shows no box: a box over the panel would bring the same repaint, and the box, back.
  PaintBox1->SetPaintHandler([this] {
    SilentMessages silent;
    RunCommand(this, [this] { PaintBox1Paint(); });
  });
}

void TForm2::FormCreate() { GraphShown = false; }

void TForm2::N2Click() { Button1Click(); }

void TForm2::N3Click() { ShowWindow(forms_.Form5.get()); }

void TForm2::N4Click() { QApplication::quit(); }

void TForm2::N9Click() { ShowWindow(forms_.Form6.get()); }

void TForm2::Button6Click() { ShowWindow(forms_.Form1.get()); }

void TForm2::N11Click() { ShowOkBox(nullptr, MessageKind::Information, QStringLiteral("情報"), AboutText()); }

// Closing the main window ends the program, whatever other windows are open.
void TForm2::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::quit();
}

}  // namespace varnoka
