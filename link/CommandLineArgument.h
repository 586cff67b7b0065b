// The one argument the printer driver's property pages start a utility with: an installed
// printer's name or a word that selects the driver's custom port key.
#pragma once

#include <string>

namespace printerlink {

// The program's command line (without the program's name) as the argument: blanks around it and
// one pair of enclosing double quotes removed, so that a printer name with blanks may be quoted.
std::string CommandLineArgument(const char* commandLine);

}  // namespace printerlink
