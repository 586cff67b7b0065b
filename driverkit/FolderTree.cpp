// Deleting a folder tree through the seam's file system calls.
#include "driverkit/FolderTree.h"

#include <cstring>

#include "platform/os/FileSystem.h"
#include "platform/os/Files.h"
#include "sweeper/FixedText.h"

namespace driverkit {
namespace {

// Closes a folder search when it goes.
class Search {
 public:
  // The handle is taken as given. An invalid handle is kept but never closed.
  explicit Search(os::FindHandle find) : find_(find) {}
  ~Search() {
    if (find_ != os::kInvalidFindHandle) os::FindClose(find_);
  }
  // Copying is deleted, so each search handle is closed exactly once.
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;
  os::FindHandle get() const { return find_; }

 private:
  os::FindHandle find_;
};

}  // namespace

// The folder's own attributes are cleared first. Then each entry is removed, recursing into
// subfolders. Finally the folder itself is removed, even when the search could not start.
void DeleteFolderTree(const char* path) {
  os::SetFileAttributesA(path, os::kFileAttributeNormal);
  sweeper::PathText folder(path);
  // A trailing backslash is added unless one is present: "C:\\a" becomes "C:\\a\\", and the
  // pattern becomes "C:\\a\\*.*".
  if (folder.size() == 0 || folder.c_str()[folder.size() - 1] != '\\') folder.Append("\\");
  sweeper::PathText pattern;
  pattern.Append(folder).Append("*.*");
  if (pattern.Fits()) {
    os::FindData entry;
    Search search(os::FindFirstFileA(pattern.c_str(), entry));
    bool more = search.get() != os::kInvalidFindHandle;
    while (more) {
      // "." and ".." are skipped; recursing into them would walk the same folder or its parent
      // again.
      if (entry.fileName != "." && entry.fileName != "..") {
        sweeper::PathText child;
        child.Append(folder).Append(entry.fileName.c_str());
        if (child.Fits() && (entry.attributes & os::kFileAttributeDirectory) != 0) {
          DeleteFolderTree(child.c_str());
          os::RemoveDirectoryA(child.c_str());
        } else if (child.Fits()) {
          os::SetFileAttributesA(child.c_str(), os::kFileAttributeNormal);
          os::DeleteFileA(child.c_str());
        }
      }
      more = os::FindNextFileA(search.get(), entry);
    }
  }
  // The folder is removed even when its pattern or some children did not fit.
  os::RemoveDirectoryA(path);
}

}  // namespace driverkit
