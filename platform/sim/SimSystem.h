// Facts of the simulated system that tests set: the Windows version the program sees, its folders,
// the computer's name, the shutdown privilege and the restarts asked for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// GetVersion values of some systems, for SetWindowsVersion.
constexpr uint32_t kWindows98 = 0xC0000A04u;   // 4.10, the Windows 9x family (top bit set)
constexpr uint32_t kWindows2000 = 0x08930005u;  // 5.0, build 2195
constexpr uint32_t kWindowsXp = 0x0A280105u;    // 5.1, build 2600
constexpr uint32_t kWindows7 = 0x1DB10106u;     // 6.1, build 7601
constexpr uint32_t kWindows95 = 0xC3B60004u;    // 4.0, the Windows 9x family
constexpr uint32_t kWindowsMe = 0xC0005A04u;    // 4.90, the Windows 9x family
constexpr uint32_t kWindowsNt4 = 0x05650004u;   // NT 4.0, build 1381
constexpr uint32_t kWindows2003 = 0x0ECE0205u;  // 5.2, build 3790
constexpr uint32_t kWindowsVista = 0x17720006u; // 6.0, build 6002
constexpr uint32_t kWindows8 = 0x23F00206u;     // 6.2, build 9200
constexpr uint32_t kWindows10 = 0x4A61000Au;    // 10.0, build 19041

// The simulated system's folders.
constexpr char kSimWindowsDirectory[] = "C:\\WINDOWS";
constexpr char kSimSystemDirectory[] = "C:\\WINDOWS\\system32";
constexpr char kSimPrinterDriverDirectory[] = "C:\\WINDOWS\\system32\\spool\\drivers\\w32x86";
constexpr char kSimPrintProcessorDirectory[] = "C:\\WINDOWS\\system32\\spool\\prtprocs\\w32x86";

void SetWindowsVersion(uint32_t getVersionValue);
// The computer's name (GetComputerNameA); "PC1" unless a test says otherwise.
void SetComputerName(const std::string& name);
// Whether the program's account holds the shutdown privilege (it does unless a test says otherwise).
void SetShutdownPrivilegeHeld(bool held);
// The ExitWindowsEx flags of every restart started.
std::vector<uint32_t> RestartRequests();

}  // namespace sim
