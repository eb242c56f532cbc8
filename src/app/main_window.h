#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

#include "graph/kihongraph.h"
#include "platform/controls.h"
#include "platform/paint_box.h"
#include "platform/text_grid.h"

namespace varnoka {

struct Forms;

// The main window: the whole lesson on one screen. Commands pass values to one another as texts in
// its fields and grid cells. Each subsystem defines its handlers in its own folder.
class TForm2 : public QMainWindow {
 public:
  explicit TForm2(Forms& forms);

  // Shell commands (app/).
  void FormCreate();
  void N2Click();
  void N3Click();
  void N4Click();
  void N9Click();
  void N11Click();
  void Button6Click();

  // Data (data/).
  void Button1Click();

  // Statistics (stats/).
  void Button5Click();
  void ShowRepresentativeValues();
  void Button2Click();
  void StringGrid2DrawCell(const TextGrid::CellPaint& cell);
  void N13Click();

  // Graphs (graph/).
  void Button3Click();
  void PaintBox1Paint();
  void N7Click();
  void Button7Click();

  // Printing (print/).
  void N6Click();
  void N12Click();

  QWidget* Client() const { return client_; }
  Forms& AllForms() const { return forms_; }

  // Controls, as designed.
  QLabel* Label1;
  TextGrid* StringGrid1;
  QLabel* Label2;
  QLabel* Label3;
  TextGrid* StringGrid2;
  QLabel* Label4;
  QLineEdit* Edit2;
  QLabel* Label5;
  QLineEdit* Edit3;
  QPushButton* Button1;
  QMenu* N1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QPushButton* Button2;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLabel* Label6;
  QLabel* Label7;
  TextGrid* StringGrid3;
  QPushButton* Button3;
  PaintBox* PaintBox1;
  QPushButton* Button5;
  QPushButton* Button6;
  QPlainTextEdit* Memo1;
  QMenu* N5;
  QAction* N6;
  QCheckBox* CheckBox2;
  QMenu* PopupMenu1;
  QAction* N7;
  Picture* Image1;
  QMenu* N8;
  QAction* N9;
  QMenu* N10;
  QAction* N11;
  QAction* N12;
  QMenu* PopupMenu2;
  QAction* N13;
  Picture* Image2;
  QCheckBox* CheckBox1;
  QPushButton* Button7;
  RadioGroup* RadioGroup1;
  Picture* Image3;

  // Program-wide values of the main window.
  std::vector<double> DataValues;
  bool GraphShown = false;
  histpara LastGraphParams;
  countdata LastClassCounts;
  std::int32_t CopyCounter = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  void SetTabOrder();
  void ConnectCommands();

  Forms& forms_;
  QWidget* client_;
};

}  // namespace varnoka
