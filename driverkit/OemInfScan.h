// Deleting the OEM INF files of the driver from the system INF folder.
#pragma once

namespace driverkit {

// Every "oem" INF of the system INF folder whose section "Quillon" has the key "Quillon P-8" is
// deleted with its .PNF file.
void DeleteDriverOemInfs();

}  // namespace driverkit
