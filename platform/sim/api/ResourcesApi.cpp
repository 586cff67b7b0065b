// The seam's resources on the simulated machine: the ones a test gave the program.
#include "platform/os/Resources.h"

#include "platform/sim/SimResources.h"
#include "platform/sim/kernel/Machine.h"

namespace sim {

// Test control: stores a copy of the bytes under the pair (type, id), replacing any earlier
// resource with the same pair.
void PutResource(const std::string& type, int id, const std::vector<uint8_t>& bytes) {
  kernel::MachineGuard guard;
  guard.machine().system.resources[{type, id}] = bytes;
}

}  // namespace sim

namespace os {
namespace {

const std::vector<uint8_t>* Found(sim::kernel::Machine& m, ResourceHandle resource) {
  // Handles are 1-based positions in foundResources, so 0 and any number past the end give null.
  // For example, the third successful FindResourceA returns 3, which reads element 2.
  if (resource == 0 || resource > m.system.foundResources.size()) return nullptr;
  return m.system.foundResources[resource - 1];
}

}  // namespace

ResourceHandle FindResourceA(int id, const char* type) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  // A null type looks up the empty type name.
  auto it = m.system.resources.find({type ? type : "", id});
  if (it == m.system.resources.end()) return 0;
  // Each successful find appends a new entry, so finding the same resource twice gives two
  // different handles to the same bytes.
  m.system.foundResources.push_back(&it->second);
  return m.system.foundResources.size();
}

uint32_t SizeofResource(ResourceHandle resource) {
  sim::kernel::MachineGuard guard;
  const std::vector<uint8_t>* bytes = Found(guard.machine(), resource);
  return bytes ? static_cast<uint32_t>(bytes->size()) : 0;
}

const uint8_t* LoadResource(ResourceHandle resource) {
  sim::kernel::MachineGuard guard;
  const std::vector<uint8_t>* bytes = Found(guard.machine(), resource);
  return bytes ? bytes->data() : nullptr;
}

}  // namespace os
