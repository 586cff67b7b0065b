// The seam's system profile: the user's win.ini sections (on NT kept in the registry by Windows).
#pragma once

namespace os {

// WriteProfileStringA: one key of a section of the user's system profile (win.ini).
bool WriteProfileStringA(const char* section, const char* key, const char* value);

}  // namespace os
