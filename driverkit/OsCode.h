// The operating system code the removal chooses its uninstall module by.
#pragma once

namespace driverkit {

// 2000 Windows 95, 2001 Windows 98, 2002 Windows Me, 2003 NT 4 or older, 2004 NT 5.0, 2005 NT 5.1,
// 2006 NT 5.2, 2007 NT 6.0, 2009 NT 6.1, 2004 again for NT 6.2 and later (there is no 2008). A
// system of neither family gives 2003: nothing is removed there.
int OsCode();

// Codes above 2006 take the NT 6 module, 2004 to 2006 the Windows 2000/XP module; lower codes none.
bool UsesNt6Module(int code);
bool IsSupportedForRemoval(int code);

}  // namespace driverkit
