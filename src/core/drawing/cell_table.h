#pragma once

#include <string>
#include <vector>

namespace varnoka {

// Read access to a table of texts by (column, row) counted from 0.
class CellTable {
 public:
  virtual ~CellTable() = default;
  virtual int ColumnCount() const = 0;
  virtual int RowCount() const = 0;
  virtual const std::string& Cell(int col, int row) const = 0;
};

// Rows of texts, all as long as the first, seen as a cell table; the rows must outlive it.
class RowsTable : public CellTable {
 public:
  explicit RowsTable(const std::vector<std::vector<std::string>>& rows) : rows_(rows) {}
  int ColumnCount() const override { return rows_.empty() ? 0 : static_cast<int>(rows_.front().size()); }
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  const std::string& Cell(int col, int row) const override { return rows_[row][col]; }

 private:
  const std::vector<std::vector<std::string>>& rows_;
};

}  // namespace varnoka
