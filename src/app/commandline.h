#pragma once

#include <optional>

// The command line, answered before the window (and the display it needs) is made: --help and
// --version print and end the program with 0, an option it does not know prints why and the
// usage and ends it with 2. The toolkit's own options (-platform, -style, …) are let through
// for the application object. Empty: go on and show the window. Needs no application object.
std::optional<int> answerCommandLine(int argc, char* argv[]);
