#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/lesson/lesson_session.h"
#include "core/graph/graph_renderers.h"
#include "desktop/widgets/controls.h"
#include "desktop/widgets/paint_box.h"
#include "desktop/widgets/text_grid.h"
#include "desktop/widgets/zoom.h"

namespace varnoka {

class Windows;

// The choices beside the table and the graph that the pupil keeps from one run to the next.
struct WindowChoices {
  int graph_kind = 0;
  bool markers = false;
  bool boxplot = false;
  bool relative = false;  // 「相対度数付き」
};

// The main window: the whole lesson on one screen, a view of the lesson session. Its commands read what
// the pupil typed from the boxes, call the session and show its answer in the grids and the panel. Every
// control has an object name: its member's name without the trailing underscore ("class_min_edit").
class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(Windows& windows);

  // The load (load_command.cpp): the file chosen in the open dialog, or the file at `path` (given on
  // the command line or dropped on the window).
  void LoadDataFile();
  void LoadDataFileAt(const QString& path);
  // The set compared with the loaded one (load_command.cpp): loaded all or nothing from the open
  // dialog, kept when a new first set loads, and taken away by StopComparison.
  void LoadComparisonFile();
  void StopComparison();
  // Any file at `path` (given on the command line or dropped on the window): a lesson file opens as a
  // lesson, any other loads as data.
  void LoadFileAt(const QString& path);

  // Lesson files (lesson_commands.cpp): the lesson as it stands, saved to a .varnoka file, and opened
  // again with its data, comparison, 問題, boxes and choices, its table and graph built when they were
  // shown. Like a load, an open changes nothing until the file has been read whole.
  void SaveLessonFile();
  void OpenLessonFile();
  void OpenLessonFileAt(const QString& path);

  // The frequency table (table_commands.cpp): the table of the classes typed; a graph shown is drawn
  // again with them. False when no table was built (a warning said why): then no graph is shown either.
  bool BuildFrequencyTable();
  // The table's columns: those of the options dialog, the relative one as "相対度数付き" shows it.
  TableColumns TableColumnsChosen() const;
  // After OK in the options dialog: the table and the graph shown are built again with its choices.
  void ApplyOptions();
  void CopyTableToClipboard();
  // The table's picture as a PNG file at twice its size on screen.
  void SaveTablePicture();

  // Graphs (graph_commands.cpp). The graph shown always belongs to the table shown: a new table draws a
  // shown graph again, and a new load or a table that fails takes it away.
  void DrawGraph();
  void CopyGraphToClipboard();
  void SaveGraphImage();
  void OpenGraphCopy();

  // Printing (print_commands.cpp).
  void PrintWindow();
  void PrintTableAndGraph();

  // The pupil's choices of graph and of the relative column, kept between runs (saved_choices.cpp).
  WindowChoices Choices() const;
  void SetChoices(const WindowChoices& choices);
  // From now on `handler` runs after each change of what is kept between runs: at once for the choices, the
  // table's columns and the zoom, and for the window's place and size once the window has come to rest.
  void OnKeptStateChanged(std::function<void()> handler);
  // "相対度数付き" and the options dialog's "相対度数" are one choice: each box follows the other.
  void ShareRelativeColumnChoice(QCheckBox& in_options);

  const LessonSession& Session() const { return session_; }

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
  // The window as large as its client at the zoom, within the screen's free area, its corner near `corner`.
  void FitToScreen(QPoint corner);
  void ChangeZoom(int percent);
  void PlaceGrowingControls();
  void FitGridsToWindow(int growth_height);
  void FitValuesGridToWindow();
  void CreateControls();
  void CreateComparisonRow();
  void CreateMenus();
  void NameControls();
  void SetTabOrder();
  void ConnectCommands();

  // Shell commands (main_window.cpp).
  void ShowDataEntryWindow();
  void ExitProgram();
  void ShowOptionsDialog();
  void ShowAboutBox();
  void ShowStepMenu();

  // The load's steps (load_command.cpp).
  void LoadComparisonFileAt(const QString& path);
  void ClearTableAndGraph();
  void ShowFileName(const DataSet& set);
  void ShowProposal(const LoadAnswer& answer);
  // The sets' names were changed: the table and the graph shown take them up.
  void RenameSets();
  void ShowComparison(const TableAnswer& table);
  // The controls of the comparison's row, shown while a set is compared.
  std::vector<QWidget*> ComparisonRow() const;

  // Representative values and the table's steps (table_commands.cpp).
  void RevealRepresentativeValues();
  void WriteRepresentativeValues();
  // The representative values, made when first needed.
  TextGrid* SummaryGrid();
  // What the boxes, the choices and the options dialog hold, for the session's commands.
  LessonInputs ReadInputs() const;
  bool RunTableCommand(const std::function<TableAnswer()>& command);
  // The values, the table and the graph as the session holds them after a command, then its warnings;
  // false when no table stands.
  bool ShowTableAnswer(const TableAnswer& answer);
  void ShowTable();
  void ShowGrids();
  // Places the table grid and answers where the graph panel's left edge goes.
  int PlaceTableGrid(int panel_right);

  // The graph's steps (graph_commands.cpp).
  void ShowSessionGraph();
  void RedrawGraph();
  void PaintGraphPanel();
  // The note under the graph of a comparison, and the kind its link offers.
  void ShowGraphNote();
  void ShowRelativePolygon();

  LessonSession session_;
  Windows& windows_;
  QWidget* client_;
  std::unique_ptr<ZoomedForm> zoomed_;
  TextGrid* summary_grid_ = nullptr;
  QImage last_graph_picture_;  // the graph shown, as last drawn on the panel
  std::int32_t copy_counter_ = 0;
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
  QAction* load_action_;
  QAction* create_data_action_;
  QAction* load_comparison_action_;
  QAction* stop_comparison_action_;
  QAction* save_lesson_action_;
  QAction* open_lesson_action_;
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
