#pragma once

#include <string>

namespace varnoka {

// Read access to a table of texts by (column, row) counted from 0.
class CellTable {
 public:
  virtual ~CellTable() = default;
  virtual int ColCount() const = 0;
  virtual int RowCount() const = 0;
  virtual const std::string& Cell(int col, int row) const = 0;
};

}  // namespace varnoka
