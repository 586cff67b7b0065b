// The Ports key's text for a COM port, mapped onto the serial settings Logoloft offers.
#include "logoloft/discovery/DiscoveredPort.h"

#include <initializer_list>
#include <vector>

#include "logoloft/discovery/TextParts.h"

namespace logoloft {
namespace {

struct Mapping {
  std::initializer_list<const char*> texts;
  int value;
};

// The value of the first mapping that lists `part`, written into `field`; `field` stays otherwise.
void Map(const std::string& part, std::initializer_list<Mapping> mappings, int& field) {
  for (const Mapping& mapping : mappings) {
    for (const char* text : mapping.texts) {
      if (part == text) {
        field = mapping.value;
        return;
      }
    }
  }
}

}  // namespace

void ApplyPortsEntry(const std::string& entry, DiscoveredPort& port) {
  const std::vector<std::string> parts = SplitIntoParts(entry, ',', 5);
  Map(parts[0],
      {{{"110", "300", "1200", "2400"}, 2400}, {{"4800"}, 4800}, {{"9600"}, 9600}, {{"19200"}, 19200},
       {{"38400"}, 38400}, {{"57600"}, 57600}, {{"115200", "230400", "460800", "921600"}, 115200}},
      port.baudRate);
  Map(parts[1], {{{"n", "m", "s"}, 0}, {{"o"}, 1}, {{"e"}, 2}}, port.parity);
  Map(parts[2], {{{"5", "6", "7"}, 7}, {{"8"}, 8}}, port.dataBits);
  Map(parts[3], {{{"1"}, 0}, {{"1.5"}, 1}, {{"2"}, 2}}, port.stopBits);
  Map(parts[4], {{{"x"}, 1}, {{"p", " ", ""}, 0}}, port.flowControl);
}

}  // namespace logoloft
