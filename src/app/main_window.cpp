/*
 * Builds the main window of the lesson and connects its controls to the commands that load data,
 * build the table, and draw, copy and print the graph. The constructor makes the controls, then
 * the menus, the tab order and the connections, and each stage uses pointers set by an earlier
 * one. After that, work starts from a click, a menu item or a repaint, and graph_shown_ decides
 * whether there is a graph to redraw. The other windows are reached through windows_, which is
 * also asked before the program ends.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "app/about.h"
#include "app/emblem.h"
#include "app/step_menu_window.h"
#include "app/windows.h"
#include "data/data_entry_window.h"
#include "graph/options_window.h"
#include "platform/command.h"
#include "platform/error_text.h"
#include "platform/window.h"

namespace varnoka {
// The controls must exist before CreateMenus, which attaches popup menus to graph_panel_ and
// table_grid_, and ConnectCommands needs both the controls and the menu actions.
MainWindow::MainWindow(Windows& windows) : windows_(windows), client_(new QWidget(this)) {
  setWindowTitle(QString::fromUtf8(kProgramName));
  setFont(WindowFont());
  setCentralWidget(client_);
  CreateControls();
  CreateMenus();
  SetTabOrder();
  ConnectCommands();
  // The menu bar takes its height from the window, so its hint is added to leave 680 pixels for
  // client_: a hint of 25 gives a height of 705. The menus must be filled by now, because the hint
  // depends on them.
  resize(1007, 680 + menuBar()->sizeHint().height());
  move(-6, 99);
  ResetGraphState();
}

// Positions are fixed pixels within client_, with no layout, so resizing the window moves nothing.
// The controls are children of client_, and Qt deletes children with their parent, so the member
// pointers need no delete.
void MainWindow::CreateControls() {
  QWidget* c = client_;
  data_title_label_ = MakeLabel(c, QStringLiteral("データ"), {8, 80, 51, 19}, 19);
  data_grid_ = new TextGrid(c);
  data_grid_->setGeometry(48, 136, 265, 137);
  data_grid_->SetDefaultColWidth(50);
  data_grid_->SetColCount(5);
  data_grid_->SetRowCount(5);
  problem_title_label_ = MakeLabel(c, QStringLiteral("問題"), {8, 8, 38, 19}, 19);
  table_title_label_ = MakeLabel(c, QStringLiteral("度数分布表"), {344, 80, 95, 19}, 19);
  table_grid_ = new TextGrid(c);
  table_grid_->setGeometry(400, 216, 193, 129);
  table_grid_->SetColCount(2);
  table_grid_->SetRowCount(5);
  table_grid_->SetFixed(1, 0);
  table_grid_->SetColWidth(0, 82);
  table_grid_->SetColWidth(1, 62);
  file_name_label_ = MakeLabel(c, QStringLiteral("ファイル名"), {32, 116, 53, 12});
  file_name_edit_ = MakeEdit(c, {}, {96, 112, 137, 20});
  data_count_label_ = MakeLabel(c, QStringLiteral("データ数"), {102, 306, 45, 12});
  data_count_edit_ = MakeEdit(c, {}, {160, 304, 81, 20});
  load_button_ = MakeButton(c, QStringLiteral("保存データの読み込み"), {88, 80, 161, 25});
  build_table_button_ = MakeButton(c, QStringLiteral("度数分布表の作成"), {544, 120, 105, 25});
  class_min_edit_ = MakeEdit(c, {}, {448, 120, 81, 20});
  // A width is present from the start; of the two class boxes, LoadDataFileAt itself writes only
  // the minimum.
  class_width_edit_ = MakeEdit(c, QStringLiteral("5"), {448, 144, 81, 20});
  class_min_label_ = MakeLabel(c, QStringLiteral("最初の階級の最小値"), {328, 123, 108, 12});
  class_width_label_ = MakeLabel(c, QStringLiteral("階級の幅"), {352, 147, 48, 12});
  summary_grid_ = new TextGrid(c);
  summary_grid_->setGeometry(88, 392, 137, 185);
  summary_grid_->SetDefaultRowHeight(18);
  summary_grid_->SetColCount(2);
  summary_grid_->SetRowCount(5);
  summary_grid_->SetFixed(1, 1);
  summary_grid_->hide();
  draw_graph_button_ = MakeButton(c, QStringLiteral("グラフの作成"), {704, 8, 113, 33});
  graph_panel_ = new PaintBox(c);
  graph_panel_->setGeometry(672, 144, 289, 225);
  summary_button_ = MakeButton(c, QStringLiteral("代表値の計算"), {112, 360, 113, 25});
  guide_button_ = MakeButton(c, QStringLiteral("使い方"), {240, 528, 105, 33});
  guide_button_->hide();
  problem_memo_ = MakeMemo(c, {72, 8, 505, 65}, 24);
  markers_check_ = MakeCheckBox(c, QStringLiteral("代表値付き"), {840, 16, 97, 17});
  // CopyGraphToClipboard passes this picture to CopyPanelToClipboard along with the panel.
  graph_clipboard_picture_ = new Picture(c);
  graph_clipboard_picture_->setGeometry(520, 384, 97, 49);
  table_clipboard_picture_ = new Picture(c);
  table_clipboard_picture_->setGeometry(416, 384, 97, 49);
  relative_check_ = MakeCheckBox(c, QStringLiteral("相対度数付き"), {544, 152, 97, 17});
  copy_graph_button_ = MakeButton(c, QStringLiteral("グラフのコピー"), {752, 392, 137, 33});
  graph_kind_group_ = new RadioGroup(c, QStringLiteral("グラフの種類"),
                                     {QStringLiteral("ヒストグラム"), QStringLiteral("度数多角形")});
  graph_kind_group_->setGeometry(704, 64, 217, 73);
  // Chosen before ConnectCommands runs, so this first selection cannot call RedrawGraph.
  graph_kind_group_->SetItemIndex(0);
  emblem_picture_ = new Picture(c);
  emblem_picture_->setGeometry(944, 8, 57, 57);
  emblem_picture_->SetBitmap(Emblem());
}

void MainWindow::CreateMenus() {
  file_menu_ = menuBar()->addMenu(QStringLiteral("ファイル"));
  load_action_ = file_menu_->addAction(QStringLiteral("データの読み込み"));
  create_data_action_ = file_menu_->addAction(QStringLiteral("データの作成"));
  exit_action_ = file_menu_->addAction(QStringLiteral("終了"));
  print_menu_ = menuBar()->addMenu(QStringLiteral("印刷"));
  print_window_action_ = print_menu_->addAction(QStringLiteral("フォーム全体"));
  print_table_and_graph_action_ = print_menu_->addAction(QStringLiteral("ヒストグラム"));
  graph_menu_ = menuBar()->addMenu(QStringLiteral("ヒストグラム"));
  options_action_ = graph_menu_->addAction(QStringLiteral("オプション"));
  help_menu_ = menuBar()->addMenu(QStringLiteral("ヘルプ"));
  about_action_ = help_menu_->addAction(QStringLiteral("バージョン情報"));
  // The two popup menus are not in the menu bar; they open only through the widgets they are
  // attached to below.
  graph_popup_ = new QMenu(this);
  copy_graph_action_ = graph_popup_->addAction(QStringLiteral("クリップボードへコピー"));
  AttachPopupMenu(graph_panel_, graph_popup_);
  table_popup_ = new QMenu(this);
  copy_table_action_ = table_popup_->addAction(QStringLiteral("クリップボードへコピー"));
  save_table_action_ = table_popup_->addAction(QStringLiteral("画像として保存…"));
  AttachPopupMenu(table_grid_, table_popup_);
}

// Hidden widgets may stand in the list, since Qt passes over them when Tab is pressed.
void MainWindow::SetTabOrder() {
  const QWidget* order[] = {data_grid_,       table_grid_,         file_name_edit_, data_count_edit_,
                            load_button_,     build_table_button_, class_min_edit_, class_width_edit_,
                            summary_grid_,    draw_graph_button_,  summary_button_, guide_button_,
                            problem_memo_,    markers_check_,      relative_check_, copy_graph_button_,
                            graph_kind_group_};
  // Each call links one neighbouring pair, so 17 widgets need 16 calls, made from first to last to
  // form one chain. The casts are needed because setTabOrder takes non-const pointers.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

void MainWindow::ConnectCommands() {
  OnClick(load_button_, this, [this] { LoadDataFile(); });
  OnClick(load_action_, this, [this] { LoadDataFileFromMenu(); });
  OnClick(create_data_action_, this, [this] { ShowDataEntryWindow(); });
  OnClick(exit_action_, this, [this] { ExitProgram(); });
  OnClick(build_table_button_, this, [this] { BuildFrequencyTable(); });
  OnClick(copy_table_action_, this, [this] { CopyTableToClipboard(); });
  OnClick(save_table_action_, this, [this] { SaveTablePicture(); });
  OnClick(summary_button_, this, [this] { RevealRepresentativeValues(); });
  OnClick(draw_graph_button_, this, [this] { DrawGraph(); });
  OnClick(copy_graph_action_, this, [this] { CopyGraphToClipboard(); });
  OnClick(copy_graph_button_, this, [this] { OpenGraphCopy(); });
  // The kind and the markers act at once only while a graph is shown; otherwise RedrawGraph does
  // nothing and the choice is read at the next DrawGraph.
  OnClick(graph_kind_group_, this, [this] { RedrawGraph(); });
  OnClick(markers_check_, this, [this] { RedrawGraph(); });
  OnClick(options_action_, this, [this] { ShowOptionsDialog(); });
  OnClick(print_window_action_, this, [this] { PrintWindow(); });
  OnClick(print_table_and_graph_action_, this, [this] { PrintTableAndGraph(); });
  OnClick(about_action_, this, [this] { ShowAboutBox(); });
  OnClick(guide_button_, this, [this] { ShowStepMenu(); });
  table_grid_->SetDrawCellHandler([this](const TextGrid::CellPaint& cell) { DrawTableCell(cell); });
  // A repaint shows no box: a box over the panel would bring the same repaint, and the box, back.
  graph_panel_->SetPaintHandler([this] {
    // Must be a named local: it has to live until RunCommand returns, and a temporary would be
    // destroyed before the painting starts.
    SilentMessages silent;
    RunCommand(this, [this] { PaintGraphPanel(); });
  });
}

// While this is false, PaintGraphPanel clears the panel, and copying to a window or saving an
// image shows a message instead.
void MainWindow::ResetGraphState() { graph_shown_ = false; }

void MainWindow::LoadDataFileFromMenu() { LoadDataFile(); }

void MainWindow::ShowDataEntryWindow() { ShowWindow(&windows_.DataEntry()); }

// The program ends only when no typed data would be lost: the data-entry window asks first.
void MainWindow::ExitProgram() {
  // When MayEnd refuses, nothing has changed and the program simply goes on.
  if (windows_.MayEnd()) QApplication::quit();
}

// ReadGraphInputs reads the same Options() object, so values entered there go into the next graph
// build.
void MainWindow::ShowOptionsDialog() { ShowWindow(&windows_.Options()); }

void MainWindow::ShowStepMenu() { ShowWindow(&windows_.StepMenu()); }

void MainWindow::ShowAboutBox() {
  ShowOkBox(nullptr, MessageKind::Information, QStringLiteral("情報"), AboutText());
}

// Closing the main window ends the program, whatever other windows are open.
void MainWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open, so a refusal here cancels the close.
  if (!windows_.MayEnd()) return event->ignore();
  event->accept();
  // Qt by itself quits only when the last visible window closes, so without this call an open
  // graph copy would keep the program running.
  QApplication::quit();
}

}  // namespace varnoka
