// The list views of the headless host: rows of cells and the rows the user selects.
#include <set>

#include "ui/headless/HeadlessDialog.h"
#include "ui/headless/HeadlessKinds.h"

namespace ui {

// Clears the selection along with the rows, so no selected index is left pointing past the end.
void HeadlessListView::ClearRows() {
  state_.rows.clear();
  state_.selectedRows.clear();
}

std::string HeadlessListView::Cell(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(state_.rows.size())) return {};
  const std::vector<std::string>& cells = state_.rows[row];
  return column >= 0 && column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}

std::vector<int> HeadlessListView::SelectedRows() const {
  return std::vector<int>(state_.selectedRows.begin(), state_.selectedRows.end());
}

// All or nothing: one index out of range, or several distinct rows in a list without kMultiSelect,
// leaves the selection unchanged and gives false. Duplicates count once, so {2, 2} is a single
// row.
bool HeadlessListView::SelectRows(const std::vector<int>& rows) {
  std::set<int> wanted;
  for (int row : rows) {
    if (row < 0 || row >= static_cast<int>(state_.rows.size())) return false;
    wanted.insert(row);
  }
  if (wanted.size() > 1 && !(state_.entry.style & kMultiSelect)) return false;
  const std::set<int> before = state_.selectedRows;
  state_.selectedRows = wanted;
  const int id = state_.entry.id;
  // Only rows that were not selected before raise SelectionChanged, one delivered event per row;
  // rows that stayed selected or were dropped raise none.
  for (int row : wanted) {
    if (!before.count(row)) {
      window_.Deliver([this, id, row] { window_.Runs().Dispatch(id, Event::SelectionChanged, row); });
    }
  }
  return true;
}

}  // namespace ui
