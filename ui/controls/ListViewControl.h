// A list view in report style: columns, rows of cell texts, the selected rows.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/ControlKind.h"

namespace ui {

struct ListColumn {
  std::string title;
  int width = 0;  // pixels of the classic dialog font at 96 dots per inch; the text is centred
};

class ListViewControl : public ControlKind {
 public:
  virtual void AddColumn(const ListColumn& /*column*/) {}
  virtual void ClearRows() {}
  virtual void AddRow(const std::vector<std::string>& /*cells*/) {}
  virtual int RowCount() const { return 0; }
  virtual std::string Cell(int /*row*/, int /*column*/) const { return {}; }
  // The selected rows in ascending order.
  virtual std::vector<int> SelectedRows() const { return {}; }
};

}  // namespace ui
