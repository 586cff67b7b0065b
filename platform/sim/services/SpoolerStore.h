// The simulated spooler's objects in the registry; callers hold the machine's lock.
#pragma once

#include <string>
#include <vector>

#include "platform/sim/kernel/Machine.h"

namespace sim::spooler {

enum class Kind { kPrinter, kDriver, kMonitor, kPrintProcessor };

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
bool Remove(kernel::Machine& machine, Kind kind, const std::string& name);

}  // namespace sim::spooler
