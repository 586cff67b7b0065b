// Loadable modules of the simulated machine, for tests: a module name mapped to functions of the
// test program that stand for its exports.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/os/Modules.h"

namespace sim {

// Makes `fileName` (e.g. "Sweeper6.dll", found whatever the case of the name asked for) loadable
// with these exports.
void RegisterModule(const std::string& fileName,
                    const std::vector<std::pair<std::string, os::ProcAddress>>& exports);
// Modules loaded and not yet freed.
int LoadedModuleCount();

}  // namespace sim
