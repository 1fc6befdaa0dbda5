// What the start-up needs from the system: version, program folder, printer.
#pragma once

#include "state/Startup.h"

// The environment of the running program (call after the QApplication exists).
StartupEnvironment SystemStartupEnvironment();
