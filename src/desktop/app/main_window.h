#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/graph/graph_renderers.h"
#include "core/lesson/lesson.h"
#include "desktop/widgets/controls.h"
#include "desktop/widgets/paint_box.h"
#include "desktop/widgets/text_grid.h"
#include "desktop/widgets/zoom.h"

namespace varnoka {

class Windows;
class GraphCopyWindow;
struct OptionsChoices;

// The main window: the whole lesson on one screen, a view of the lesson document. Every change of a
// control and every button sends the document its command; after each command ShowLesson writes every
// control from the document, so that what the pupil sees is the lesson as it stands, and 元に戻す and
// やり直し bring back any earlier screen. Every control has an object name: its member's name without
// the trailing underscore ("class_min_edit").
class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(Windows& windows);
  ~MainWindow() override;

  // The load (load_command.cpp): the file chosen in the open dialog, or the file at `path` (given on
  // the command line or dropped on the window).
  void LoadDataFile();
  void LoadDataFileAt(const QString& path);
  // The set compared with the loaded one (load_command.cpp): loaded all or nothing from the open
  // dialog, ended by a new first set, and taken away by StopComparison.
  void LoadComparisonFile();
  void StopComparison();
  // Any file at `path` (given on the command line or dropped on the window): a lesson file opens as a
  // lesson, any other loads as data.
  void LoadFileAt(const QString& path);

  // Lesson files (lesson_commands.cpp): the lesson as it stands, saved to a .varnoka file, and opened
  // again with its data, comparison, 問題, boxes and choices, its table, graph, values and kept graphs
  // as they were shown. Like a load, an open changes nothing until the file has been read whole.
  void SaveLessonFile();
  void OpenLessonFile();
  void OpenLessonFileAt(const QString& path);

  // The frequency table (table_commands.cpp): the table of the classes typed; a graph shown is drawn
  // again with them.
  void BuildFrequencyTable();
  // After OK in the options dialog: its choices go into the lesson, which builds a shown table again.
  void ApplyOptions(const OptionsChoices& choices);
  void CopyTableToClipboard();
  // The table's picture as a PNG file at twice its size on screen.
  void SaveTablePicture();

  // Graphs (graph_commands.cpp). The graph shown always belongs to the table shown: a new table draws a
  // shown graph again, and a new load or a table that fails takes it away.
  void DrawGraph();
  void CopyGraphToClipboard();
  void SaveGraphImage();
  // 「グラフのコピー」: the lesson keeps the graph shown, which opens in a window of its own; closing
  // that window lets the graph go.
  void OpenGraphCopy();
  // The windows of the kept graphs, in the order they were kept.
  std::vector<GraphCopyWindow*> GraphCopies() const;

  // 元に戻す and やり直し: the lesson before the last command, and after it again.
  void Undo();
  void Redo();

  // Printing (print_commands.cpp).
  void PrintWindow();
  void PrintTableAndGraph();
  // 「ワークシートにQRコードを付ける」: remembered; turned on before an address is given, 「クラスに配る」
  // opens to ask for it.
  void ChooseWorksheetCode();

  // The controls that step `step` of the lesson guide speaks of (LessonSteps), as one rectangle on the
  // screen: the guide's window stands beside it.
  QRect StepControlsArea(std::size_t step) const;

  // The choices a device remembers between runs (saved_choices.cpp), taken into the lesson at start.
  void RestoreChoices(const LessonInputs& remembered);
  // From now on `handler` runs after each command and after each change of the zoom, and for the window's
  // place and size once the window has come to rest.
  void OnKeptStateChanged(std::function<void()> handler);

  const Lesson& Document() const { return lesson_; }
  const LessonSession& Session() const { return lesson_.Session(); }

  // Every text and control of the window at `percent` of its designed size (one of kZoomSteps), the window
  // left as large as it is. The menu's 「拡大」, 「縮小」 and 「標準の大きさ」 also fit the window to the new
  // size.
  int ZoomPercent() const { return zoomed_->Percent(); }
  void SetZoom(int percent);

  // For a first start: the designed size and place at the zoom; maximised on a screen that the window then
  // nearly fills (a laptop's 1366 × 768), so that the table, the values and the graph take the room it
  // leaves.
  void PlaceForAFirstStart();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void PlaceAtDesignedSize();
  // The window at its designed size at the zoom, within the screen's free area, its corner near `corner`.
  void FitToScreen(QPoint corner);
  void ChangeZoom(int percent);
  void CreateControls();
  void CreateDataControls();
  void CreateComparisonRow();
  void CreateTableControls();
  void CreateGraphControls();
  void LayOutControls();
  QVBoxLayout* DataColumn();
  QVBoxLayout* TableColumn();
  QWidget* GraphPane();
  void PlaceGraphChoices(bool graph_below_table);
  void CreateMenus();
  void NameControls();
  void SetTabOrder();
  void ConnectCommands();
  void ConnectInputs();
  // A text box's Ctrl+Z and Ctrl+Y are the lesson's: each keystroke in it already is a command.
  void TakeUndoKeys(QWidget* box);

  // Shell commands (main_window.cpp).
  void ShowDataEntryWindow();
  void ExitProgram();
  void ShowOptionsDialog();
  void ShowAboutBox();
  void ShowStepMenu();
  // 「クラスに配る」: the lesson's link and QR code (ShareWindow), once there are data.
  void ShareLesson();

  // Commands (main_window.cpp): one command sent to the lesson, then the lesson shown and the command's
  // warnings in one box. A command that raises InputError changed nothing; its message goes on to the
  // standard error box.
  void Run(const std::function<LessonAnswer()>& command);
  // The inputs as they stand with `change` made, sent to the lesson.
  void ChangeInputs(const std::function<void(LessonInputs&)>& change);
  // The whole lesson in the controls, none of which sends a command meanwhile.
  void ShowLesson();
  std::vector<QSignalBlocker> BlockInputSignals();
  void ShowInputs();
  void ShowUndoState();

  // The load's steps (load_command.cpp).
  void LoadComparisonFileAt(const QString& path);
  void ShowSets();
  void ShowFileName(const DataSet& set);
  void ShowComparisonRow();
  // The controls of the comparison's row, shown while a set is compared.
  std::vector<QWidget*> ComparisonRow() const;

  // Representative values and the table's steps (table_commands.cpp).
  void RevealRepresentativeValues();
  void WriteRepresentativeValues();
  // The representative values, made when first needed.
  TextGrid* SummaryGrid();
  void ShowGrids();
  void ShowTableGrid();

  // The graph's steps (graph_commands.cpp).
  void ShowSessionGraph();
  void PaintGraphPanel();
  // The note under the graph of a comparison, and the kind its link offers.
  void ShowGraphNote();
  void ShowRelativePolygon();
  // A window for each kept graph, and none for a graph no longer kept.
  void ShowKeptGraphs();
  void OpenKeptGraphWindow(const KeptGraph& kept);

  Lesson lesson_;
  Windows& windows_;
  QWidget* client_;
  std::unique_ptr<ZoomedControls> zoomed_;
  TextGrid* summary_grid_ = nullptr;
  QVBoxLayout* values_place_ = nullptr;  // where the values grid goes, under 「代表値の計算」
  QBoxLayout* graph_pane_ = nullptr;      // the graph's choices and the graph
  QBoxLayout* graph_choices_ = nullptr;
  QImage last_graph_picture_;  // the graph shown, as last drawn on the panel
  std::optional<BuiltGraph> drawn_graph_;         // the graph last drawn on the panel
  std::shared_ptr<const LoadedData> shown_data_;  // the values the data grid shows
  // The kept graphs' windows by the graph's id; a closed one is deleted once its close is over.
  std::map<int, std::unique_ptr<GraphCopyWindow>> copy_windows_;
  std::size_t copies_opened_ = 0;  // each new copy opens a step further down the cascade
  std::function<void()> kept_state_changed_;
  // Restarted by each move and resize, so that a drag is kept once, where it ends.
  QTimer* geometry_rest_timer_ = nullptr;

  // Controls.
  QLabel* data_title_label_;
  TextGrid* data_grid_;
  QLabel* problem_title_label_;
  QLabel* table_title_label_;
  TextGrid* table_grid_;
  QLabel* file_name_label_;
  QLineEdit* file_name_edit_;
  QLabel* data_count_label_;
  QLineEdit* data_count_edit_;
  QPushButton* load_button_;
  QMenu* file_menu_;
  QMenu* edit_menu_;
  QAction* undo_action_;
  QAction* redo_action_;
  QAction* load_action_;
  QAction* create_data_action_;
  QAction* load_comparison_action_;
  QAction* stop_comparison_action_;
  QAction* save_lesson_action_;
  QAction* open_lesson_action_;
  QAction* share_action_;
  QLabel* comparison_label_;
  // The sets' names in a comparison, for headers, legends and titles: the files' names without their
  // extension until the pupil types others ("1組", "2組").
  QLineEdit* set_name_edit_;
  QLabel* and_label_;
  QLineEdit* compared_name_edit_;
  QLabel* compared_count_label_;
  QLabel* graph_note_label_;
  QAction* exit_action_;
  QPushButton* build_table_button_;
  QLineEdit* class_min_edit_;
  QLineEdit* class_width_edit_;
  QLabel* class_min_label_;
  QLabel* class_width_label_;
  QPushButton* draw_graph_button_;
  PaintBox* graph_panel_;
  QPushButton* summary_button_;
  QPushButton* guide_button_;
  QPlainTextEdit* problem_memo_;
  QMenu* print_menu_;
  QAction* print_window_action_;
  QCheckBox* markers_check_;
  QCheckBox* boxplot_check_;
  QMenu* graph_popup_;
  QAction* copy_graph_action_;
  QAction* save_graph_action_;
  Picture* graph_clipboard_picture_;
  QMenu* view_menu_;
  QAction* summary_action_;
  QAction* zoom_in_action_;
  QAction* zoom_out_action_;
  QAction* standard_size_action_;
  QMenu* graph_menu_;
  QAction* options_action_;
  QMenu* help_menu_;
  QAction* guide_action_;
  QAction* about_action_;
  QAction* print_table_and_graph_action_;
  QAction* worksheet_qr_action_;
  QMenu* table_popup_;
  QAction* copy_table_action_;
  QAction* save_table_action_;
  Picture* table_clipboard_picture_;
  QCheckBox* relative_check_;
  QPushButton* copy_graph_button_;
  RadioGroup* graph_kind_group_;
  Picture* emblem_picture_;
};

}  // namespace varnoka
