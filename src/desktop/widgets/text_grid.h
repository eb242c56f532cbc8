#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/drawing/cell_table.h"
#include "desktop/widgets/zoom.h"

namespace varnoka {

// The cell texts of a text grid, column by column. Texts are kept outside the visible column count
// (a narrowed grid shows them again when widened); rows beyond the row count are dropped.
class TextGridModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void SetColumnCount(int count);
  void SetRowCount(int count);
  void SetHeaders(int rows, int columns);
  bool IsHeader(int col, int row) const { return row < header_rows_ || col < header_columns_; }

  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);
  // Empties columns 0 … cols − 1 of every row at once, and drops a cell source.
  void ClearCells(int cols);

  // Cells made on demand by `source` from now on, in place of stored texts: a million cells then
  // cost no string each. Cell() returns the text made last.
  using CellSource = std::function<std::string(int col, int row)>;
  void SetCellSource(CellSource source);

  // While updating, cell changes are not announced one by one; the view is refreshed once at the end.
  void BeginUpdate();
  void EndUpdate();

 private:
  int rows_ = 0;
  int cols_ = 0;
  int header_rows_ = 0;
  int header_columns_ = 0;
  bool updating_ = false;
  std::vector<std::vector<std::string>> columns_;
  CellSource source_;
  mutable std::string made_;
};

// A grid of texts by (column, row) counted from 0, with header rows and columns drawn in
// the button-face colour, 1-pixel grid lines and scroll bars when the cells do not fit. The pupil
// can select cells but not edit them. Backed by a model, so a million cells stay cheap. Widths and heights
// are given as designed and shown at the grid's zoom.
class TextGrid : public QTableView, public CellTable, public Zoomable {
 public:
  // One cell to paint: the painter is clipped to the cell's rectangle and has the brush the grid
  // prepared for it (button face for header cells, highlight for selected ones, base otherwise).
  struct CellPaint {
    QPainter& painter;
    int col;
    int row;
    QRect rect;
    bool selected;
  };
  using DrawCellHandler = std::function<void(const CellPaint&)>;

  explicit TextGrid(QWidget* parent);

  int ColumnCount() const override { return model_.columnCount(); }
  int RowCount() const override { return model_.rowCount(); }
  void SetColumnCount(int count);
  void SetRowCount(int count);
  // The first `rows` rows and `columns` columns are headers: drawn in the button face, not selectable.
  void SetHeaders(int rows, int columns) { model_.SetHeaders(rows, columns); }
  void SetDefaultColumnWidth(int width);
  void SetDefaultRowHeight(int height);
  void SetColumnWidth(int col, int width);
  int ColumnWidth(int col) const;
  // The width of the shown columns with their grid lines and of the frame around them, in pixels.
  int ColumnsWidthWithFrame() const;
  // The height of every row with its grid line and of the frame around them, in pixels.
  int RowsHeightWithFrame() const;

  // In a layout from now on: as wide as the shown columns (and the vertical scroll bar while the rows do
  // not all show) and as high as the rows, or lower down to `least_rows` rows, the others then scrolling.
  void FitToCells(int least_rows);
  static constexpr int kEveryRow = std::numeric_limits<int>::max();
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  void SetZoom(double zoom) override;
  // A designed length at the grid's zoom, and a text's width as designed (at 100 %).
  int Zoomed(int designed) const;
  int DesignedTextWidth(const QString& text) const;

  const std::string& Cell(int col, int row) const override { return model_.Cell(col, row); }
  void SetCell(int col, int row, std::string text) { model_.SetCell(col, row, std::move(text)); }
  void ClearCells(int cols) { model_.ClearCells(cols); }
  void SetCellSource(TextGridModel::CellSource source) { model_.SetCellSource(std::move(source)); }

  // Announces the cells written during its lifetime to the view at once, for bulk fills.
  class UpdateBlock {
   public:
    explicit UpdateBlock(TextGrid* grid) : model_(grid->model_) { model_.BeginUpdate(); }
    ~UpdateBlock() { model_.EndUpdate(); }
    UpdateBlock(const UpdateBlock&) = delete;
    UpdateBlock& operator=(const UpdateBlock&) = delete;

   private:
    TextGridModel& model_;
  };

  // Replaces the grid's own painting of each cell.
  void SetDrawCellHandler(DrawCellHandler handler) { draw_cell_ = std::move(handler); }
  const DrawCellHandler& DrawCell() const { return draw_cell_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyColumnWidths();
  void ApplyRowHeight();

  TextGridModel model_;
  int default_column_width_ = 64;
  int default_row_height_ = 24;
  double zoom_ = 1.0;
  int least_rows_ = -1;  // −1 while the grid is not fitted to its cells
  std::vector<int> column_widths_;
  DrawCellHandler draw_cell_;
};

}  // namespace varnoka
