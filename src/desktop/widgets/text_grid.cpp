/*
 * Shows a table of texts in a Qt table view, with a model that either stores the texts column by
 * column or asks a callback for them. The view reads texts and header shading through data(), and
 * the delegate paints them or hands the cell to the grid's handler. Designed sizes are kept apart
 * from pixel sizes, which are worked out again when a width, the row height, the column count or
 * the zoom changes. Changes of shape or source reset the model, while a single cell is announced
 * alone unless a bulk update is open.
 */
#include "desktop/widgets/text_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>

namespace varnoka {
namespace {

// Cell() returns a reference, so the text for an absent cell has to outlive the call.
const std::string kEmpty;

// Paints a cell as the grid's own drawing does (text at 2 pixels in from the top-left corner), or
// hands it to the grid's cell-painting handler.
class CellDelegate final : public QStyledItemDelegate {
 public:
  explicit CellDelegate(TextGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QVariant background = index.data(Qt::BackgroundRole);
    const QBrush brush = selected
                             ? option.palette.highlight()
                             : (background.isValid() ? background.value<QBrush>() : option.palette.base());
    painter->save();
    painter->setClipRect(option.rect);
    painter->setBrush(brush);
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    painter->setFont(option.font);
    if (grid_->DrawCell()) {
      // Nothing is filled before the handler runs, so it has to paint the background itself; the
      // restore below undoes what it changes on the painter.
      grid_->DrawCell()({*painter, index.column(), index.row(), option.rect, selected});
    } else {
      painter->fillRect(option.rect, brush);
      painter->drawText(option.rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
  }

 private:
  TextGrid* grid_;
};

}  // namespace

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return QString::fromStdString(Cell(index.column(), index.row()));
  if (role == Qt::BackgroundRole && IsHeader(index.column(), index.row()))
    return QApplication::palette().button();
  return {};
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || IsHeader(index.column(), index.row())) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TextGridModel::SetColumnCount(int count) {
  beginResetModel();
  cols_ = std::max(count, 0);
  endResetModel();
}

void TextGridModel::SetRowCount(int count) {
  beginResetModel();
  rows_ = std::max(count, 0);
  // Only longer columns are cut; a shorter one stays as it is, since Cell() reads the rows past
  // its end as empty.
  for (auto& column : columns_)
    if (column.size() > static_cast<size_t>(rows_)) column.resize(rows_);
  endResetModel();
}

void TextGridModel::SetHeaders(int rows, int columns) {
  beginResetModel();
  header_rows_ = rows;
  header_columns_ = columns;
  endResetModel();
}

const std::string& TextGridModel::Cell(int col, int row) const {
  if (source_) {
    // Each call overwrites made_, so a caller that needs two cells at once must copy the first
    // text before asking for the second.
    made_ = col >= 0 && row >= 0 && row < rows_ ? source_(col, row) : std::string();
    return made_;
  }
  if (col < 0 || row < 0 || static_cast<size_t>(col) >= columns_.size()) return kEmpty;
  const auto& column = columns_[col];
  return static_cast<size_t>(row) < column.size() ? column[row] : kEmpty;
}

void TextGridModel::SetCell(int col, int row, std::string text) {
  if (col < 0 || row < 0 || row >= rows_) return;
  // Storage grows on demand and regardless of cols_: writing column 5 into an empty store makes
  // six columns.
  if (static_cast<size_t>(col) >= columns_.size()) columns_.resize(col + 1);
  auto& column = columns_[col];
  if (static_cast<size_t>(row) >= column.size()) {
    // A row past the stored end already reads as empty, so an empty text there needs neither
    // storage nor an announcement.
    if (text.empty()) return;
    column.resize(row + 1);
  }
  column[row] = std::move(text);
  // A column beyond the visible count has no valid index to announce, and during an update the
  // closing reset covers the change.
  if (col < cols_ && !updating_) {
    const QModelIndex changed = index(row, col);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
  }
}

void TextGridModel::ClearCells(int cols) {
  beginResetModel();
  source_ = nullptr;
  for (int col = 0; col < cols && static_cast<size_t>(col) < columns_.size(); ++col) columns_[col].clear();
  endResetModel();
}

void TextGridModel::SetCellSource(CellSource source) {
  beginResetModel();
  columns_.clear();
  source_ = std::move(source);
  endResetModel();
}

void TextGridModel::BeginUpdate() {
  // The reset stays open until EndUpdate(), so the two calls must be paired, as UpdateBlock does.
  beginResetModel();
  updating_ = true;
}

void TextGridModel::EndUpdate() {
  updating_ = false;
  endResetModel();
}

TextGrid::TextGrid(QWidget* parent) : QTableView(parent), model_(this) {
  setModel(&model_);
  setItemDelegate(new CellDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // The style's own minimum would otherwise keep narrow columns and low rows from getting their
  // size.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  // Tab and Shift+Tab go on to the next control; the arrow keys move within the grid.
  setTabKeyNavigation(false);
  SetDefaultRowHeight(24);
}

// A column that is added again gets the default width, as a new column does.
void TextGrid::SetColumnCount(int count) {
  if (count >= 0 && static_cast<size_t>(count) < column_widths_.size()) column_widths_.resize(count);
  model_.SetColumnCount(count);
  // Widths go on last, because added columns have sections in the header only after the model's
  // reset.
  ApplyColumnWidths();
}

void TextGrid::SetRowCount(int count) {
  model_.SetRowCount(count);
  updateGeometry();
}

// Widths and heights count the cell without its 1-pixel grid line, which Qt draws inside the cell.
void TextGrid::SetDefaultColumnWidth(int width) {
  default_column_width_ = width;
  ApplyColumnWidths();
}

void TextGrid::SetDefaultRowHeight(int height) {
  default_row_height_ = height;
  ApplyRowHeight();
}

void TextGrid::SetColumnWidth(int col, int width) {
  if (col < 0) return;
  // Zero marks a column without a width of its own: setting column 3 first leaves columns 0 to 2
  // at zero, which ColumnWidth() reads as the default.
  if (static_cast<size_t>(col) >= column_widths_.size()) column_widths_.resize(col + 1, 0);
  column_widths_[col] = width;
  ApplyColumnWidths();
}

int TextGrid::ColumnWidth(int col) const {
  if (col >= 0 && static_cast<size_t>(col) < column_widths_.size() && column_widths_[col] > 0)
    return column_widths_[col];
  return default_column_width_;
}

int TextGrid::ColumnsWidthWithFrame() const {
  int width = 2 * frameWidth();
  // This is Qt's columnWidth(), in zoomed pixels with the grid line, not ColumnWidth(), which
  // gives the designed width.
  for (int col = 0; col < ColumnCount(); ++col) width += columnWidth(col);
  return width;
}

// Every row has the default height.
int TextGrid::RowsHeightWithFrame() const {
  return 2 * frameWidth() + RowCount() * verticalHeader()->defaultSectionSize();
}

void TextGrid::FitToCells(int least_rows) {
  least_rows_ = least_rows;
  // The hint is the upper limit for the height, and a layout may shrink the grid down to
  // minimumSizeHint().
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  updateGeometry();
}

QSize TextGrid::sizeHint() const {
  if (least_rows_ < 0) return QTableView::sizeHint();
  const int rows_height = RowsHeightWithFrame();
  // The hint depends on the current height: with rows and frame 252 pixels high, a grid 200 high
  // asks for the scroll bar's width too, and one 252 high does not.
  const int scroll_bar = rows_height > height() ? verticalScrollBar()->sizeHint().width() : 0;
  return {ColumnsWidthWithFrame() + scroll_bar, rows_height};
}

QSize TextGrid::minimumSizeHint() const {
  if (least_rows_ < 0) return QTableView::minimumSizeHint();
  // With kEveryRow the row count is the smaller value, so the grid cannot be shrunk below its
  // rows.
  const int least_rows = std::min(RowCount(), least_rows_);
  return {sizeHint().width(), 2 * frameWidth() + least_rows * verticalHeader()->defaultSectionSize()};
}

// A height that hides rows, or shows them all again, changes the width the grid asks for.
void TextGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  if (least_rows_ >= 0 && event->oldSize().height() != event->size().height()) updateGeometry();
}

void TextGrid::SetZoom(double zoom) {
  zoom_ = zoom;
  ApplyColumnWidths();
  ApplyRowHeight();
}

int TextGrid::Zoomed(int designed) const { return ZoomedLength(designed, zoom_); }

int TextGrid::DesignedTextWidth(const QString& text) const {
  // Takes the measured width back to 100 % and rounds up so that the text still fits: 100 pixels
  // at zoom 1.5 give 67.
  return static_cast<int>(std::ceil(fontMetrics().horizontalAdvance(text) / zoom_));
}

void TextGrid::ApplyColumnWidths() {
  // The extra pixel is for the grid line, added after zooming so that it stays one pixel: a zoomed
  // width of 64 makes a section of 65.
  for (int col = 0; col < ColumnCount(); ++col) setColumnWidth(col, Zoomed(ColumnWidth(col)) + 1);
  updateGeometry();
}

void TextGrid::ApplyRowHeight() {
  verticalHeader()->setDefaultSectionSize(Zoomed(default_row_height_) + 1);
  updateGeometry();
}

}  // namespace varnoka
