#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>

#include "app/main_window.h"
#include "app/windows.h"
#include "graph/options_window.h"
#include "platform/command.h"
#include "platform/error_text.h"
#include "platform/number_text.h"
#include "platform/text_file_writer.h"
#include "print/table_export.h"
#include "stats/compared_values.h"
#include "stats/table_grids.h"

namespace varnoka {
namespace {

// What the table build reads from the main window and the options dialog, in this order: the
// first-class bound, the width, the count; the maximum is the loaded lesson's.
TableRequest ReadRequest(const MainWindow& form) {
  const ClassInputs classes = ReadClassInputs(TypedClassesOf(form));
  TableRequest request;
  request.first_bound = classes.first_bound;
  request.width = classes.width;
  request.data_count = classes.data_count;
  request.maximum = form.lesson_.Sorted().back();
  const OptionsDialog& options = form.AllWindows().Options();
  request.x_unit = options.XUnitText();
  request.y_unit = options.YUnitText();
  request.columns = form.TableColumnsChosen();
  return request;
}

void Warn(MainWindow* form, const std::string& text) {
  ShowOkBox(form, MessageKind::Warning, QStringLiteral("警告"), QString::fromStdString(text));
}

// The table stands at its place left of the graph panel; a table too wide for the room there moves
// left over the empty space under the data grid's right edge, and one wider still scrolls. In a
// comparison it keeps clear of the values grid's wider columns below the data.
void PlaceTableGrid(MainWindow& form) {
  constexpr int kTableLeft = 400;
  constexpr int kTableLeftmost = 320;
  constexpr int kGapBeforePanel = 8;
  constexpr int kGapAfterValues = 8;
  TextGrid& grid = *form.table_grid_;
  const int right = form.graph_panel_->x() - kGapBeforePanel;
  const int leftmost =
      form.comparison_.Empty()
          ? kTableLeftmost
          : std::clamp(form.SummaryGrid()->geometry().right() + kGapAfterValues, kTableLeftmost, kTableLeft);
  const int x = std::clamp(right - grid.width(), leftmost, kTableLeft);
  grid.move(x, grid.y());
  if (grid.width() <= right - x) return;
  grid.resize(right - x, grid.height() + grid.horizontalScrollBar()->sizeHint().height());
}

const QString kNoTableMessage = QStringLiteral("まず度数分布表を作成してください");

// The table is saved at twice its size on screen, sharp enough for a printed worksheet.
constexpr int kSavedPictureScale = 2;

// False, after saying that a table must be built first, while no table is shown.
bool HasTableShown(MainWindow& form) {
  if (!form.table_shown_)
    ShowOkBox(&form, MessageKind::Information, QString::fromUtf8(kProgramName), kNoTableMessage);
  return form.table_shown_;
}

// The picture for image programs, the cells as tab-separated text for spreadsheets and as an HTML
// table for word processors, all in one clipboard entry.
void PutTableOnClipboard(const QImage& picture, const CellTable& cells) {
  auto* contents = new QMimeData;
  contents->setImageData(picture);
  contents->setText(QString::fromStdString(TabSeparatedText(cells)));
  contents->setHtml(QString::fromStdString(HtmlTable(cells)));
  QGuiApplication::clipboard()->setMimeData(contents);
}

}  // namespace

namespace {

// The name the pupil gave a set, or the file's name without extension while the box is empty.
std::string SetName(const QLineEdit& edit, const QString& path) {
  const QString typed = edit.text().trimmed();
  return (typed.isEmpty() ? QFileInfo(path).completeBaseName() : typed).toStdString();
}

}  // namespace

std::optional<ComparedSet> ComparedSetOf(const MainWindow& form) {
  if (form.comparison_.Empty()) return std::nullopt;
  return ComparedSet{.first_name = SetName(*form.set_name_edit_, form.data_path_),
                     .name = SetName(*form.compared_name_edit_, form.comparison_path_),
                     .sorted = form.comparison_.Sorted()};
}

std::string DataFileName(const MainWindow& form) {
  return QFileInfo(form.data_path_).fileName().toStdString();
}

TypedClasses TypedClassesOf(const MainWindow& form) {
  return {TextOf(form.class_min_edit_), TextOf(form.class_width_edit_), TextOf(form.data_count_edit_)};
}

void MainWindow::RevealRepresentativeValues() { SummaryGrid()->show(); }

// The lesson's values, and after them those read from the table while one is shown; in a comparison
// both sets side by side under their names.
void MainWindow::WriteRepresentativeValues() {
  const auto with_table = [this](const Lesson& lesson, const std::vector<LabelledValue>& grouped) {
    std::vector<LabelledValue> rows = lesson.RepresentativeValueRows();
    if (table_shown_) rows.insert(rows.end(), grouped.begin(), grouped.end());
    return rows;
  };
  const std::vector<LabelledValue> rows = with_table(lesson_, table_.grouped_values);
  const std::optional<ComparedSet> compared = ComparedSetOf(*this);
  // Two sets' columns take the room left of the values' usual place, clear of the table.
  constexpr int kValuesLeft = 88;
  constexpr int kComparedValuesLeft = 8;
  TextGrid& grid = *SummaryGrid();
  grid.move(compared ? kComparedValuesLeft : kValuesLeft, grid.y());
  if (!compared) return ShowRepresentativeValues(grid, rows);
  ShowValuesSideBySide(grid, ValuesSideBySide(compared->first_name, rows, compared->name,
                                              with_table(comparison_, table_.compared_grouped_values)));
}

bool MainWindow::BuildFrequencyTable() {
  const bool graph_was_shown = graph_shown_;
  if (!BuildTable()) return false;
  if (graph_was_shown) DrawGraphOfTable();
  return true;
}

// The frequency distribution table from the first-class bound and the class width, counting the
// values loaded (the first N of them, N from the count box), not the file as it is now. The values
// grid gains the mean and modes read from the table; a build that fails takes them away. The graph of
// the table shown before goes in any case: only a graph of the new table may stand beside it.
bool MainWindow::BuildTable() {
  TakeGraphAway();
  if (table_shown_) {
    table_shown_ = false;
    WriteRepresentativeValues();
  }
  ResetTableGrid(*table_grid_);
  PlaceTableGrid(*this);
  if (class_min_edit_->text().isEmpty() || lesson_.Empty()) {
    Warn(this, kNoDataWarning);
    return false;
  }
  const TableRequest request = ReadRequest(*this);
  std::vector<double> first_values;
  const std::span<const double> sorted = lesson_.SortedFirst(request.data_count, first_values);
  try {
    table_ = MakeFrequencyTable(request, sorted, ComparedSetOf(*this));
  } catch (const TableWarning& refusal) {
    Warn(this, refusal.what());
    return false;
  }
  table_shown_ = true;
  WriteRepresentativeValues();
  ShowFrequencyTable(*table_grid_, table_);
  PlaceTableGrid(*this);
  if (table_.range_warning) Warn(this, *table_.range_warning);
  return true;
}

TableColumns MainWindow::TableColumnsChosen() const {
  TableColumns columns = windows_.ColumnsChosen();
  columns.relative = relative_check_->isChecked();
  return columns;
}

void MainWindow::ApplyOptions() {
  if (table_shown_) BuildFrequencyTable();
}

void MainWindow::DrawTableCell(const TextGrid::CellPaint& cell) {
  varnoka::DrawTableCell(*table_grid_, cell);
}

// The picture goes on the clipboard through the hidden picture control.
void MainWindow::CopyTableToClipboard() {
  if (!HasTableShown(*this)) return;
  QImage picture = WholeGridPicture(*table_grid_);
  table_clipboard_picture_->hide();
  table_clipboard_picture_->resize(picture.size());
  table_clipboard_picture_->SetBitmap(std::move(picture));
  PutTableOnClipboard(table_clipboard_picture_->Bitmap(), *table_grid_);
}

void MainWindow::SaveTablePicture() {
  if (!HasTableShown(*this)) return;
  const auto path = Dialogs().ChooseFileToSave(this, QStringLiteral("PNG 画像|*.png"), QStringLiteral("png"),
                                               QStringLiteral("度数分布表.png"));
  if (!path) return;
  WriteFileReplacing(*path, EncodedPng(WholeGridPicture(*table_grid_, kSavedPictureScale)));
}

}  // namespace varnoka
