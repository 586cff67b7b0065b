// The simulated spooler's objects in the registry; callers hold the machine's lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/SimSpooler.h"
#include "platform/sim/kernel/Machine.h"
#include "platform/sim/services/CallLog.h"

namespace sim::spooler {

enum class Kind { kPrinter, kDriver, kMonitor, kPrintProcessor };

constexpr uint32_t kErrorInvalidEnvironment = 1805;

// Records a spooler call; false (with the last error set) for an injected failure or a stopped
// spooler, which fails as Windows' RPC client does when the spooler is away.
bool Begin(kernel::Machine& machine, const std::string& name, std::initializer_list<CallArg> args);
// Null (the default) or "Windows NT x86", in any case.
bool KnownEnvironment(const char* environment);
// The name behind an open printer handle ("" for the server); false for an unknown handle.
bool OpenName(kernel::Machine& machine, uintptr_t handle, std::string& name);

// The registry path of the folder key of a kind ("SYSTEM\\...\\Print\\Printers"), and of the forms.
std::string KindPath(Kind kind);
extern const char kFormsPath[];
extern const char kEnvironment[];

// The object of `kind` named `name` (without regard to case): its key, or null.
KeyNode* Find(kernel::Machine& machine, Kind kind, const std::string& name);
// Its name as it was given, read from its Name value.
std::string NameOf(KeyNode& key);
// The value's text, empty when missing.
std::string Text(KeyNode& key, const std::string& value);
// Every object of a kind, by key.
std::vector<KeyNode*> All(kernel::Machine& machine, Kind kind);
// Adds an object of `kind` with its Name and the other string values.
void Add(kernel::Machine& machine, Kind kind, const std::string& name,
         const std::vector<std::pair<std::string, std::string>>& values);
// Adds a printer with its port, driver, print processor, data type and numbers.
void AddPrinter(kernel::Machine& machine, const SpoolerPrinter& printer);
bool Remove(kernel::Machine& machine, Kind kind, const std::string& name);
// Sets a string (REG_SZ) or number (REG_DWORD) value of an object's key.
void PutText(KeyNode& key, const std::string& name, const std::string& text);
void PutNumber(KeyNode& key, const std::string& name, uint32_t number);
// A number value; 0 when missing.
uint32_t Number(KeyNode& key, const std::string& value);
// A binary (REG_BINARY) value: set, and read (empty when missing).
void PutBytes(KeyNode& key, const std::string& name, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> Bytes(KeyNode& key, const std::string& value);
// A port a printer may use: one of the system's local ports, a value of the local ports key
// (SOFTWARE\Microsoft\Windows NT\CurrentVersion\Ports) or a port of the standard TCP/IP port
// monitor, named without regard to case; a printer pool names several, separated by commas, and
// every one of them must be known.
bool KnownPort(kernel::Machine& machine, const std::string& port);
// The key a printer keeps its own data in (Windows' PrinterDriverData).
extern const char kPrinterDataKey[];

}  // namespace sim::spooler
