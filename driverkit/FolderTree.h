// Deleting a folder with everything in it.
#pragma once

namespace driverkit {

// Clears read-only attributes, deletes every file and subfolder, then the folder itself. Every
// failure is passed over; entries whose path would not fit in 256 characters are left.
void DeleteFolderTree(const char* path);

}  // namespace driverkit
