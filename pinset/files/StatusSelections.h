// The four list positions of the printer setting page that a status file keeps (emulation, code
// page, single-byte font, print speed): derived from the memory-switch pins as the page shows
// them, and written into the pins as choosing the entry does. Used where no page is at hand.
#pragma once

#include "pinset/protocol/StatusRecord.h"

namespace pinset {

// The four positions the page shows for `table` (a table read from the printer).
void DeriveSelections(const SwitchTable& table, StatusRecord& record);

// Writes the pins of the four positions of `record` into `table`, in the order a status file is
// loaded: emulation, code page, single-byte font, print speed. Position 0 ("No Change") sets the
// pins to Keep; a position its list lacks leaves them as they are.
void ApplySelections(const StatusRecord& record, SwitchTable& table);

}  // namespace pinset
