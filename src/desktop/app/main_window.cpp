#include "desktop/app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QGridLayout>
#include <QScrollArea>

#include "core/lesson/shown_texts.h"
#include "core/text/error_text.h"
#include "desktop/app/about.h"
#include "desktop/app/emblem.h"
#include "desktop/app/step_menu_window.h"
#include "desktop/app/table_grids.h"
#include "desktop/app/windows.h"
#include "desktop/data/data_entry_window.h"
#include "desktop/graph/graph_copy_window.h"
#include "desktop/graph/graph_panel.h"
#include "desktop/graph/options_window.h"
#include "desktop/share/share_window.h"
#include "desktop/widgets/command.h"
#include "desktop/widgets/folding_splitter.h"
#include "desktop/widgets/window.h"

namespace varnoka {
namespace {

// The client area's size at a first start, at 100 %.
constexpr QSize kDesignedClientSize{1007, 680};
constexpr QPoint kDesignedPosition{-6, 99};
// The graph keeps at least this share of the width beside the data and table, or goes below them.
constexpr double kGraphLeastWidthShare = 0.4;

// The client area scrolls inside a window smaller than its controls at the zoom need (a small screen,
// 200 % scaling).
QScrollArea* MakeScrollingArea(QWidget* window, QWidget* client) {
  auto* area = new QScrollArea(window);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);  // Tab walks from the last control back to the first, not onto the area
  area->setWidgetResizable(true);
  area->setWidget(client);
  return area;
}

// A row of controls from the left, the rest of its width empty.
QHBoxLayout* Row(std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  for (QWidget* control : controls) row->addWidget(control);
  row->addStretch();
  return row;
}

// The font of the menus at a zoom.
void ZoomMenus(QMainWindow& window, double zoom) {
  const QFont font = ZoomedFont(WindowFont(), zoom);
  window.menuBar()->setFont(font);
  for (QMenu* menu : window.findChildren<QMenu*>()) menu->setFont(font);
}

// The graph-kind choice's items, in the order of the kinds.
QStringList GraphKindNames() {
  QStringList names;
  for (const GraphKind kind : kGraphKinds) names << QString::fromStdString(GraphKindName(kind));
  return names;
}

void Warn(QWidget* window, const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  QStringList lines;
  for (const std::string& warning : warnings) lines << QString::fromStdString(warning);
  ShowOkBox(window, MessageKind::Warning, QStringLiteral("警告"), lines.join('\n'));
}

}  // namespace

MainWindow::MainWindow(Windows& windows) : windows_(windows), client_(new QWidget) {
  setWindowTitle(QString::fromUtf8(kProgramName));
  setFont(WindowFont());
  setAcceptDrops(true);
  setCentralWidget(MakeScrollingArea(this, client_));
  CreateControls();
  LayOutControls();
  CreateMenus();
  NameControls();
  SetTabOrder();
  load_button_->setFocus();  // the lesson starts with a load; the window gives the focus on opening
  ConnectCommands();
  ConnectInputs();
  zoomed_ = std::make_unique<ZoomedControls>(*client_);
  PlaceAtDesignedSize();
}

MainWindow::~MainWindow() = default;

void MainWindow::PlaceAtDesignedSize() { FitToScreen(kDesignedPosition); }

// The window at its designed size at the zoom, kept wholly on the screen's free area: it shrinks to fit
// (its controls then make do with less room, or scroll) and moves in from the edges.
void MainWindow::FitToScreen(QPoint corner) {
  const QRect free_area = screen()->availableGeometry();
  const QSize frame = kWindowFrame;
  const QSize outer = (zoomed_->Scaled(kDesignedClientSize) + QSize(0, menuBar()->sizeHint().height()) + frame)
                          .boundedTo(free_area.size());
  resize(outer - frame);
  move(std::clamp(corner.x(), free_area.left(), free_area.right() + 1 - outer.width()),
       std::clamp(corner.y(), free_area.top(), free_area.bottom() + 1 - outer.height()));
}

void MainWindow::PlaceForAFirstStart() {
  constexpr double kNearlyFilled = 2.0 / 3;
  PlaceAtDesignedSize();
  const QSize free_area = screen()->availableGeometry().size();
  const QSize outer = size() + kWindowFrame;
  if (outer.width() * outer.height() > kNearlyFilled * free_area.width() * free_area.height())
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::SetZoom(int percent) {
  if (percent == zoomed_->Percent()) return;
  zoomed_->SetPercent(percent);
  ZoomMenus(*this, zoomed_->Zoom());
  emblem_picture_->SetImage(Emblem(emblem_picture_->devicePixelRatioF(), zoomed_->Zoom()));
  // The grids are fitted to the new font; the panel draws the graph at its zoom when it is next painted.
  ShowGrids();
  if (kept_state_changed_) kept_state_changed_();
}

// A window of its own size takes the new one; a maximised one stays as it is.
void MainWindow::ChangeZoom(int percent) {
  SetZoom(percent);
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  FitToScreen(pos());
}

bool MainWindow::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (geometry_rest_timer_ &&
      (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange))
    geometry_rest_timer_->start();
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
    return QMainWindow::eventFilter(watched, event);
  // The box does not take the keys of 元に戻す and やり直し for its own text: their shortcuts run, and a
  // key press that reaches the box all the same runs the action.
  const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
  for (QAction* action : {undo_action_, redo_action_}) {
    if (!action->shortcuts().contains(key)) continue;
    if (type == QEvent::KeyPress) action->trigger();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::TakeUndoKeys(QWidget* box) { box->installEventFilter(this); }

void MainWindow::CreateControls() {
  QWidget* c = client_;
  constexpr int kTitlePixels = 19;
  problem_title_label_ = MakeLabel(c, QStringLiteral("問題"), kTitlePixels);
  problem_memo_ = MakeMemo(c, 24);
  problem_memo_->setFixedHeight(65);
  problem_memo_->setTabChangesFocus(true);  // Tab walks on instead of typing a tab into the problem
  emblem_picture_ = new Picture(c);
  emblem_picture_->setFixedSize(57, 57);
  emblem_picture_->SetImage(Emblem(emblem_picture_->devicePixelRatioF(), 1));
  CreateDataControls();
  CreateTableControls();
  CreateGraphControls();
  // The pictures that carry a copy to the clipboard are never shown.
  graph_clipboard_picture_ = new Picture(c);
  table_clipboard_picture_ = new Picture(c);
  graph_clipboard_picture_->hide();
  table_clipboard_picture_->hide();
}

void MainWindow::CreateDataControls() {
  QWidget* c = client_;
  data_title_label_ = MakeLabel(c, QStringLiteral("データ"), 19);
  load_button_ = MakeButton(c, QStringLiteral("保存データの読み込み(&L)"));
  file_name_label_ = MakeLabel(c, QStringLiteral("ファイル名"));
  file_name_edit_ = MakeEdit(c);
  file_name_edit_->setFixedWidth(137);
  data_grid_ = new TextGrid(c);
  data_grid_->SetDefaultColumnWidth(50);
  data_grid_->SetColumnCount(5);
  data_grid_->SetRowCount(5);
  data_grid_->FitToCells(5);
  data_grid_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);  // the column's free height
  data_count_label_ = MakeLabel(c, QStringLiteral("データ数"));
  data_count_edit_ = MakeEdit(c);
  data_count_edit_->setFixedWidth(81);
  CreateComparisonRow();
  summary_button_ = MakeButton(c, QStringLiteral("代表値の計算(&R)"));
  guide_button_ = MakeButton(c, QStringLiteral("使い方"));
  guide_button_->hide();
}

// The row under the count that names the two sets of a comparison, shown while one is loaded:
// "比較 [1組] と [2組] 32 個".
void MainWindow::CreateComparisonRow() {
  QWidget* c = client_;
  comparison_label_ = MakeLabel(c, QStringLiteral("比較"));
  set_name_edit_ = MakeEdit(c);
  and_label_ = MakeLabel(c, QStringLiteral("と"));
  compared_name_edit_ = MakeEdit(c);
  compared_count_label_ = MakeLabel(c, {});
  for (QLineEdit* name : {set_name_edit_, compared_name_edit_}) name->setFixedWidth(100);
  for (QWidget* part : ComparisonRow()) part->hide();
}

std::vector<QWidget*> MainWindow::ComparisonRow() const {
  return {comparison_label_, set_name_edit_, and_label_, compared_name_edit_, compared_count_label_};
}

void MainWindow::CreateTableControls() {
  QWidget* c = client_;
  table_title_label_ = MakeLabel(c, QStringLiteral("度数分布表"), 19);
  class_min_label_ = MakeLabel(c, QStringLiteral("最初の階級の最小値"));
  class_min_edit_ = MakeEdit(c);
  class_width_label_ = MakeLabel(c, QStringLiteral("階級の幅"));
  class_width_edit_ = MakeEdit(c);
  for (QLineEdit* box : {class_min_edit_, class_width_edit_}) box->setFixedWidth(81);
  build_table_button_ = MakeButton(c, QStringLiteral("度数分布表の作成(&T)"));
  relative_check_ = MakeCheckBox(c, QStringLiteral("相対度数付き"));
  table_grid_ = new TextGrid(c);
  table_grid_->SetColumnCount(2);
  table_grid_->SetRowCount(5);
  table_grid_->SetHeaders(1, 0);
  table_grid_->SetColumnWidth(0, 82);
  table_grid_->SetColumnWidth(1, 62);
  table_grid_->FitToCells(6);
}

void MainWindow::CreateGraphControls() {
  QWidget* c = client_;
  draw_graph_button_ = MakeButton(c, QStringLiteral("グラフの作成(&D)"));
  graph_kind_group_ = new RadioGroup(c, QStringLiteral("グラフの種類"), GraphKindNames(), 2);
  graph_kind_group_->SetCheckedIndex(0);
  markers_check_ = MakeCheckBox(c, QStringLiteral("代表値付き"));
  boxplot_check_ = MakeCheckBox(c, QStringLiteral("箱ひげ図も表示"));
  graph_panel_ = new PaintBox(c);
  graph_panel_->setMinimumSize(200, 150);
  // The class labels under the axis keep their size and need the designed height to fit under it.
  graph_panel_->SetLeastDrawingHeight(kDesignedGraphHeight);
  graph_panel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  graph_note_label_ = MakeLabel(c, {});
  graph_note_label_->setTextFormat(Qt::RichText);
  graph_note_label_->setWordWrap(true);
  copy_graph_button_ = MakeButton(c, QStringLiteral("グラフのコピー(&C)"));
}

// The lesson on the screen: 問題 across the top; under it the data with its values and the table with its
// classes on one side, the graph with its choices on the other (or below them while the table leaves the
// graph too little width), in a splitter the teacher can drag.
void MainWindow::LayOutControls() {
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(problem_title_label_, 0, Qt::AlignTop);
  top->addWidget(problem_memo_, 1);
  top->addWidget(emblem_picture_, 0, Qt::AlignTop);
  auto* lesson = new QWidget;
  auto* columns = new QHBoxLayout(lesson);
  columns->setContentsMargins(0, 0, 8, 0);
  columns->setSpacing(16);
  columns->addLayout(DataColumn());
  columns->addLayout(TableColumn(), 1);
  auto* splitter = new FoldingSplitter(new FittingScrollArea(lesson), GraphPane(), kGraphLeastWidthShare);
  splitter->setObjectName("lesson_splitter");
  splitter->OnFold([this](bool folded) { PlaceGraphChoices(folded); });
  auto* root = new QVBoxLayout(client_);
  root->setContentsMargins(8, 8, 8, 8);
  root->setSpacing(8);
  root->addLayout(top);
  root->addWidget(splitter, 1);
}

QVBoxLayout* MainWindow::DataColumn() {
  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  column->addLayout(Row({data_title_label_, load_button_}));
  column->addLayout(Row({file_name_label_, file_name_edit_}));
  column->addWidget(data_grid_, 1);
  column->addLayout(Row({data_count_label_, data_count_edit_}));
  auto* comparison = Row({});
  for (QWidget* part : ComparisonRow()) comparison->insertWidget(comparison->count() - 1, part);
  column->addLayout(comparison);
  column->addLayout(Row({summary_button_}));
  values_place_ = new QVBoxLayout;
  column->addLayout(values_place_);
  column->addLayout(Row({guide_button_}));
  return column;
}

QVBoxLayout* MainWindow::TableColumn() {
  auto* classes = new QGridLayout;
  classes->setHorizontalSpacing(8);
  classes->setVerticalSpacing(4);
  classes->addWidget(class_min_label_, 0, 0);
  classes->addWidget(class_min_edit_, 0, 1);
  classes->addWidget(class_width_label_, 1, 0);
  classes->addWidget(class_width_edit_, 1, 1);
  classes->setColumnStretch(2, 1);
  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  column->addWidget(table_title_label_);
  column->addLayout(classes);
  column->addLayout(Row({build_table_button_, relative_check_}));
  column->addWidget(table_grid_);
  column->addStretch();
  return column;
}

// The graph's choices stand above the panel while the graph is beside the table, and in a column left of
// it while the graph is below the table, where the panel is wide and its height is short.
QWidget* MainWindow::GraphPane() {
  auto* switches = new QVBoxLayout;
  switches->addWidget(markers_check_);
  switches->addWidget(boxplot_check_);
  graph_choices_ = new QBoxLayout(QBoxLayout::LeftToRight);
  graph_choices_->setSpacing(12);
  graph_choices_->addWidget(draw_graph_button_);
  graph_choices_->addWidget(graph_kind_group_);
  graph_choices_->addLayout(switches);
  graph_choices_->addStretch();
  auto* under_graph = new QHBoxLayout;
  under_graph->addWidget(graph_note_label_, 1);
  under_graph->addWidget(copy_graph_button_);
  auto* graph = new QVBoxLayout;
  graph->setSpacing(6);
  graph->addWidget(graph_panel_, 1);
  graph->addLayout(under_graph);
  auto* pane = new QWidget;
  graph_pane_ = new QBoxLayout(QBoxLayout::TopToBottom, pane);
  graph_pane_->setContentsMargins(8, 0, 0, 0);
  graph_pane_->setSpacing(6);
  graph_pane_->addLayout(graph_choices_);
  graph_pane_->addLayout(graph, 1);
  return pane;
}

void MainWindow::PlaceGraphChoices(bool graph_below_table) {
  graph_pane_->setDirection(graph_below_table ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  graph_choices_->setDirection(graph_below_table ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

// The representative values grid is made when first written or shown, hidden until then: start-up
// paints the window sooner without it. In the tab order it follows 「代表値の計算」.
TextGrid* MainWindow::SummaryGrid() {
  if (summary_grid_) return summary_grid_;
  summary_grid_ = new TextGrid(client_);
  summary_grid_->setObjectName("summary_grid");
  summary_grid_->hide();
  summary_grid_->SetDefaultRowHeight(18);
  summary_grid_->SetColumnCount(2);
  summary_grid_->SetRowCount(5);
  summary_grid_->SetHeaders(1, 1);
  summary_grid_->FitToCells(TextGrid::kEveryRow);
  values_place_->addWidget(summary_grid_, 0, Qt::AlignLeft);
  zoomed_->Add(*summary_grid_);
  QWidget::setTabOrder(summary_button_, summary_grid_);
  return summary_grid_;
}

void MainWindow::CreateMenus() {
  file_menu_ = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  load_action_ = file_menu_->addAction(QStringLiteral("データの読み込み(&O)"), QKeySequence::Open);
  create_data_action_ = file_menu_->addAction(QStringLiteral("データの作成(&N)"), QKeySequence::New);
  load_comparison_action_ = file_menu_->addAction(QStringLiteral("比較するデータの読み込み(&C)"));
  stop_comparison_action_ = file_menu_->addAction(QStringLiteral("比較をやめる(&E)"));
  stop_comparison_action_->setEnabled(false);
  save_lesson_action_ = file_menu_->addAction(QStringLiteral("授業の保存(&S)"), QKeySequence::Save);
  open_lesson_action_ = file_menu_->addAction(QStringLiteral("授業を開く(&L)"));
  share_action_ = file_menu_->addAction(QStringLiteral("クラスに配る(&K)"));
  exit_action_ = file_menu_->addAction(QStringLiteral("終了(&X)"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  edit_menu_ = menuBar()->addMenu(QStringLiteral("編集(&E)"));
  undo_action_ = edit_menu_->addAction(QStringLiteral("元に戻す(&U)"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_action_ = edit_menu_->addAction(QStringLiteral("やり直し(&R)"));
  redo_action_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  ShowUndoState();
  print_menu_ = menuBar()->addMenu(QStringLiteral("印刷(&P)"));
  print_window_action_ = print_menu_->addAction(QStringLiteral("フォーム全体(&W)"));
  print_table_and_graph_action_ =
      print_menu_->addAction(QStringLiteral("ヒストグラム(&H)"), QKeySequence::Print);
  print_menu_->addSeparator();
  worksheet_qr_action_ = print_menu_->addAction(QString::fromUtf8(kWorksheetQrSwitch) + QStringLiteral("(&Q)"));
  worksheet_qr_action_->setCheckable(true);
  worksheet_qr_action_->setChecked(WorksheetCarriesCode());
  view_menu_ = menuBar()->addMenu(QStringLiteral("表示(&V)"));
  summary_action_ =
      view_menu_->addAction(QStringLiteral("代表値の計算(&R)"), QKeySequence(Qt::CTRL | Qt::Key_R));
  view_menu_->addSeparator();
  // Ctrl++ is typed as Ctrl+; on a Japanese keyboard and as Ctrl+= on an American one.
  zoom_in_action_ = view_menu_->addAction(QStringLiteral("拡大(&I)"));
  zoom_in_action_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                 QKeySequence(Qt::CTRL | Qt::Key_Semicolon),
                                 QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  zoom_out_action_ =
      view_menu_->addAction(QStringLiteral("縮小(&O)"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  standard_size_action_ =
      view_menu_->addAction(QStringLiteral("標準の大きさ(&N)"), QKeySequence(Qt::CTRL | Qt::Key_0));
  graph_menu_ = menuBar()->addMenu(QStringLiteral("ヒストグラム(&G)"));
  options_action_ = graph_menu_->addAction(QStringLiteral("オプション(&O)"));
  help_menu_ = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  guide_action_ = help_menu_->addAction(QStringLiteral("使い方(&U)"), QKeySequence::HelpContents);
  about_action_ = help_menu_->addAction(QStringLiteral("バージョン情報(&A)"));
  graph_popup_ = new QMenu(this);
  copy_graph_action_ = graph_popup_->addAction(QStringLiteral("クリップボードへコピー"));
  save_graph_action_ = graph_popup_->addAction(QStringLiteral("画像として保存…"));
  AttachPopupMenu(graph_panel_, graph_popup_);
  table_popup_ = new QMenu(this);
  copy_table_action_ = table_popup_->addAction(QStringLiteral("クリップボードへコピー"));
  save_table_action_ = table_popup_->addAction(QStringLiteral("画像として保存…"));
  AttachPopupMenu(table_grid_, table_popup_);
}

// Every control is named after its member, so that it can be found by name (QObject::findChild).
void MainWindow::NameControls() {
  const std::pair<QObject*, const char*> names[] = {
      {client_, "client"},
      {data_title_label_, "data_title_label"},
      {data_grid_, "data_grid"},
      {problem_title_label_, "problem_title_label"},
      {table_title_label_, "table_title_label"},
      {table_grid_, "table_grid"},
      {file_name_label_, "file_name_label"},
      {file_name_edit_, "file_name_edit"},
      {data_count_label_, "data_count_label"},
      {data_count_edit_, "data_count_edit"},
      {load_button_, "load_button"},
      {file_menu_, "file_menu"},
      {edit_menu_, "edit_menu"},
      {undo_action_, "undo_action"},
      {redo_action_, "redo_action"},
      {load_action_, "load_action"},
      {create_data_action_, "create_data_action"},
      {load_comparison_action_, "load_comparison_action"},
      {stop_comparison_action_, "stop_comparison_action"},
      {save_lesson_action_, "save_lesson_action"},
      {open_lesson_action_, "open_lesson_action"},
      {share_action_, "share_action"},
      {comparison_label_, "comparison_label"},
      {set_name_edit_, "set_name_edit"},
      {and_label_, "and_label"},
      {compared_name_edit_, "compared_name_edit"},
      {compared_count_label_, "compared_count_label"},
      {graph_note_label_, "graph_note_label"},
      {exit_action_, "exit_action"},
      {build_table_button_, "build_table_button"},
      {class_min_edit_, "class_min_edit"},
      {class_width_edit_, "class_width_edit"},
      {class_min_label_, "class_min_label"},
      {class_width_label_, "class_width_label"},
      {draw_graph_button_, "draw_graph_button"},
      {graph_panel_, "graph_panel"},
      {summary_button_, "summary_button"},
      {guide_button_, "guide_button"},
      {problem_memo_, "problem_memo"},
      {print_menu_, "print_menu"},
      {print_window_action_, "print_window_action"},
      {view_menu_, "view_menu"},
      {summary_action_, "summary_action"},
      {zoom_in_action_, "zoom_in_action"},
      {zoom_out_action_, "zoom_out_action"},
      {standard_size_action_, "standard_size_action"},
      {markers_check_, "markers_check"},
      {boxplot_check_, "boxplot_check"},
      {graph_popup_, "graph_popup"},
      {copy_graph_action_, "copy_graph_action"},
      {save_graph_action_, "save_graph_action"},
      {graph_clipboard_picture_, "graph_clipboard_picture"},
      {graph_menu_, "graph_menu"},
      {options_action_, "options_action"},
      {help_menu_, "help_menu"},
      {guide_action_, "guide_action"},
      {about_action_, "about_action"},
      {print_table_and_graph_action_, "print_table_and_graph_action"},
      {worksheet_qr_action_, "worksheet_qr_action"},
      {table_popup_, "table_popup"},
      {copy_table_action_, "copy_table_action"},
      {save_table_action_, "save_table_action"},
      {table_clipboard_picture_, "table_clipboard_picture"},
      {relative_check_, "relative_check"},
      {copy_graph_button_, "copy_graph_button"},
      {graph_kind_group_, "graph_kind_group"},
      {emblem_picture_, "emblem_picture"}};
  for (const auto& [control, name] : names) control->setObjectName(name);
}

void MainWindow::SetTabOrder() {
  // The lesson's order: load, the values, the classes, the table, the graph's kind and options, the graph;
  // then the grids (left by Tab, read with the arrow keys) and the other boxes.
  std::vector<QWidget*> order = {load_button_,      summary_button_, class_min_edit_,
                                 class_width_edit_, relative_check_, build_table_button_};
  for (QAbstractButton* kind : graph_kind_group_->Buttons().buttons()) order.push_back(kind);
  order.insert(order.end(), {markers_check_, boxplot_check_, draw_graph_button_, copy_graph_button_,
                             table_grid_, data_grid_, file_name_edit_, data_count_edit_, set_name_edit_,
                             compared_name_edit_, problem_memo_, guide_button_});
  for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void MainWindow::ConnectCommands() {
  OnClick(load_button_, this, [this] { LoadDataFile(); });
  OnClick(load_action_, this, [this] { LoadDataFile(); });
  OnClick(create_data_action_, this, [this] { ShowDataEntryWindow(); });
  OnClick(load_comparison_action_, this, [this] { LoadComparisonFile(); });
  OnClick(stop_comparison_action_, this, [this] { StopComparison(); });
  OnClick(save_lesson_action_, this, [this] { SaveLessonFile(); });
  OnClick(open_lesson_action_, this, [this] { OpenLessonFile(); });
  OnClick(share_action_, this, [this] { ShareLesson(); });
  OnClick(exit_action_, this, [this] { ExitProgram(); });
  OnClick(build_table_button_, this, [this] { BuildFrequencyTable(); });
  for (QLineEdit* class_edit : {class_min_edit_, class_width_edit_})
    OnEnter(class_edit, this, [this] { BuildFrequencyTable(); });
  OnClick(copy_table_action_, this, [this] { CopyTableToClipboard(); });
  OnClick(save_table_action_, this, [this] { SaveTablePicture(); });
  OnClick(summary_button_, this, [this] { RevealRepresentativeValues(); });
  OnClick(summary_action_, this, [this] { RevealRepresentativeValues(); });
  OnClick(zoom_in_action_, this, [this] { ChangeZoom(ZoomedIn(ZoomPercent())); });
  OnClick(zoom_out_action_, this, [this] { ChangeZoom(ZoomedOut(ZoomPercent())); });
  OnClick(standard_size_action_, this, [this] { ChangeZoom(kZoomSteps.front()); });
  OnClick(draw_graph_button_, this, [this] { DrawGraph(); });
  OnClick(copy_graph_action_, this, [this] { CopyGraphToClipboard(); });
  OnClick(save_graph_action_, this, [this] { SaveGraphImage(); });
  OnClick(copy_graph_button_, this, [this] { OpenGraphCopy(); });
  OnLink(graph_note_label_, this, [this] { ShowRelativePolygon(); });
  OnClick(undo_action_, this, [this] { Undo(); });
  OnClick(redo_action_, this, [this] { Redo(); });
  OnClick(options_action_, this, [this] { ShowOptionsDialog(); });
  OnClick(print_window_action_, this, [this] { PrintWindow(); });
  OnClick(print_table_and_graph_action_, this, [this] { PrintTableAndGraph(); });
  OnClick(worksheet_qr_action_, this, [this] { ChooseWorksheetCode(); });
  OnClick(about_action_, this, [this] { ShowAboutBox(); });
  OnClick(guide_action_, this, [this] { ShowStepMenu(); });
  OnClick(guide_button_, this, [this] { ShowStepMenu(); });
  table_grid_->SetDrawCellHandler(
      [this](const TextGrid::CellPaint& cell) { DrawTableCell(*table_grid_, cell); });
  // A repaint shows no box: a box over the panel would bring the same repaint, and the box, back.
  graph_panel_->SetPaintHandler([this] {
    SilentMessages silent;
    RunCommand(this, [this] { PaintGraphPanel(); });
  });
}

// Every control the pupil changes sends its command at once; the names go when the pupil leaves the box
// (an empty name goes back to the file's, which would refill a box being typed in).
void MainWindow::ConnectInputs() {
  const std::pair<QLineEdit*, std::string TypedClasses::*> class_boxes[] = {
      {class_min_edit_, &TypedClasses::first_bound},
      {class_width_edit_, &TypedClasses::width},
      {data_count_edit_, &TypedClasses::data_count}};
  for (const auto& [box, field] : class_boxes)
    connect(box, &QLineEdit::textChanged, this, [this, field](const QString& text) {
      RunCommand(this, [&] {
        ChangeInputs([&](LessonInputs& inputs) { inputs.classes.*field = text.toStdString(); });
      });
    });
  const std::pair<QCheckBox*, void (*)(LessonInputs&, bool)> switches[] = {
      {relative_check_, [](LessonInputs& inputs, bool on) { inputs.columns.relative = on; }},
      {markers_check_, [](LessonInputs& inputs, bool on) { inputs.show_markers = on; }},
      {boxplot_check_, [](LessonInputs& inputs, bool on) { inputs.show_boxplot = on; }}};
  for (const auto& [check, set] : switches)
    connect(check, &QCheckBox::toggled, this, [this, set](bool on) {
      RunCommand(this, [&] { ChangeInputs([&](LessonInputs& inputs) { set(inputs, on); }); });
    });
  connect(&graph_kind_group_->Buttons(), &QButtonGroup::idToggled, this, [this](int id, bool chosen) {
    const std::optional<GraphKind> kind = GraphKindNumbered(id);
    if (!chosen || !kind) return;
    RunCommand(this, [&] { ChangeInputs([&](LessonInputs& inputs) { inputs.graph_kind = *kind; }); });
  });
  connect(problem_memo_, &QPlainTextEdit::textChanged, this, [this] {
    RunCommand(this, [this] {
      Run([this] { return lesson_.TypeProblem(problem_memo_->toPlainText().toStdString()); });
    });
  });
  for (QLineEdit* name_edit : {set_name_edit_, compared_name_edit_})
    OnEdited(name_edit, this, [this] {
      Run([this] { return lesson_.RenameSets(TextOf(set_name_edit_), TextOf(compared_name_edit_)); });
    });
  for (QWidget* box : std::initializer_list<QWidget*>{class_min_edit_, class_width_edit_, data_count_edit_,
                                                      set_name_edit_, compared_name_edit_, problem_memo_})
    TakeUndoKeys(box);
}

void MainWindow::Run(const std::function<LessonAnswer()>& command) {
  LessonAnswer answer;
  try {
    answer = command();
  } catch (...) {
    ShowLesson();
    throw;
  }
  ShowLesson();
  if (kept_state_changed_) kept_state_changed_();
  Warn(this, answer.warnings);
}

void MainWindow::ChangeInputs(const std::function<void(LessonInputs&)>& change) {
  LessonInputs inputs = lesson_.Inputs();
  change(inputs);
  Run([&] { return lesson_.ChangeInputs(inputs); });
}

void MainWindow::Undo() {
  if (lesson_.Undo()) ShowLesson();
}

void MainWindow::Redo() {
  if (lesson_.Redo()) ShowLesson();
}

void MainWindow::ShowLesson() {
  {
    const std::vector<QSignalBlocker> blocked = BlockInputSignals();
    ShowInputs();
    ShowSets();
  }
  ShowGrids();
  ShowSessionGraph();
  ShowKeptGraphs();
  ShowUndoState();
}

std::vector<QSignalBlocker> MainWindow::BlockInputSignals() {
  std::vector<QSignalBlocker> blocked;
  for (QObject* input : std::initializer_list<QObject*>{
           class_min_edit_, class_width_edit_, data_count_edit_, relative_check_, markers_check_,
           boxplot_check_, &graph_kind_group_->Buttons(), problem_memo_, set_name_edit_, compared_name_edit_})
    blocked.emplace_back(input);
  return blocked;
}

void MainWindow::ShowInputs() {
  const LessonInputs& inputs = lesson_.Inputs();
  ShowText(class_min_edit_, inputs.classes.first_bound);
  ShowText(class_width_edit_, inputs.classes.width);
  ShowText(data_count_edit_, inputs.classes.data_count);
  relative_check_->setChecked(inputs.columns.relative);
  markers_check_->setChecked(inputs.show_markers);
  boxplot_check_->setChecked(inputs.show_boxplot);
  graph_kind_group_->SetCheckedIndex(inputs.graph_kind);
  const QString problem = QString::fromStdString(lesson_.Problem());
  if (problem_memo_->toPlainText() != problem) problem_memo_->setPlainText(problem);
  if (windows_.HasOptions()) windows_.Options().Show(inputs);
}

void MainWindow::ShowUndoState() {
  undo_action_->setEnabled(lesson_.CanUndo());
  redo_action_->setEnabled(lesson_.CanRedo());
}

void MainWindow::RestoreChoices(const LessonInputs& remembered) {
  lesson_.RestoreChoices(remembered);
  const std::vector<QSignalBlocker> blocked = BlockInputSignals();
  ShowInputs();
}

void MainWindow::OnKeptStateChanged(std::function<void()> handler) {
  kept_state_changed_ = std::move(handler);
  constexpr int kRestMilliseconds = 500;
  geometry_rest_timer_ = new QTimer(this);
  geometry_rest_timer_->setSingleShot(true);
  geometry_rest_timer_->setInterval(kRestMilliseconds);
  connect(geometry_rest_timer_, &QTimer::timeout, this, [this] { kept_state_changed_(); });
}

void MainWindow::ShowDataEntryWindow() { ShowWindow(&windows_.DataEntry()); }

// The program ends only when no typed data would be lost: the data-entry window asks first.
void MainWindow::ExitProgram() {
  if (windows_.MayEnd()) windows_.End();
}

void MainWindow::ShowOptionsDialog() { ShowWindow(&windows_.Options()); }

void MainWindow::ShowStepMenu() { ShowWindow(&windows_.StepMenu()); }

void MainWindow::ShareLesson() {
  if (!lesson_.HasData()) throw InputError(kNoDataWarning);
  ShareWindow window(this, lesson_);
  // At the window's zoom, so that a teacher who enlarged the lesson for the room reads it as well.
  ZoomedControls zoomed(window);
  zoomed.SetPercent(ZoomPercent());
  window.exec();
}

QRect MainWindow::StepControlsArea(std::size_t step) const {
  const std::vector<QWidget*> controls[] = {
      {problem_title_label_, problem_memo_},
      {data_title_label_, load_button_, file_name_edit_, data_grid_, data_count_edit_},
      {table_title_label_, class_min_label_, class_min_edit_, class_width_edit_, build_table_button_,
       relative_check_, table_grid_},
      {draw_graph_button_, graph_kind_group_, markers_check_, boxplot_check_},
      {summary_button_, summary_grid_},
      {menuBar()},
  };
  QRect area;
  const QRect window_area(mapToGlobal(QPoint(0, 0)), size());
  for (const QWidget* control : controls[std::min(step, std::size(controls) - 1)])
    if (control && control->isVisible())
      area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size()) & window_area;
  return area;
}

void MainWindow::ShowAboutBox() {
  ShowOkBox(nullptr, MessageKind::Information, QStringLiteral("情報"), AboutText());
}

namespace {

// The one local file of a drag, or an empty path: the window takes a single data or lesson file.
QString DraggedDataFile(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  return urls.front().toLocalFile();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedDataFile(*event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The load runs once the drop is over: it may ask for a column or show an error box.
void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DraggedDataFile(*event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  QMetaObject::invokeMethod(
      this, [this, path] { RunCommand(this, [this, path] { LoadFileAt(path); }); }, Qt::QueuedConnection);
}

// Closing the main window ends the program, whatever other windows are open.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!windows_.MayEnd()) return event->ignore();
  event->accept();
  windows_.End();
}

}  // namespace varnoka
