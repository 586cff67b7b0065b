// Logoloft's services to its main window.
#include "logoloft/app/LogoloftServices.h"

namespace logoloft {

LogoloftServices::LogoloftServices(std::string commandLineArgument, DiscoverySources sources)
    : commandLineArgument_(std::move(commandLineArgument)), sources_(std::move(sources)) {}

void LogoloftServices::DiscoverPort(const std::string& infPath) {
  DiscoverPortAtStart(commandLineArgument_, infPath, sources_);
}

void LogoloftServices::MovePrintersAside(const std::string& portName) { redirected_.MoveAside(portName); }

void LogoloftServices::GivePrintersBack() { redirected_.GiveBack(); }

}  // namespace logoloft
