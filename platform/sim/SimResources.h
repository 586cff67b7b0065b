// The resources of the program under test on the simulated machine, for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// Gives the program resource `id` of type `type` with these bytes.
void PutResource(const std::string& type, int id, const std::vector<uint8_t>& bytes);

}  // namespace sim
