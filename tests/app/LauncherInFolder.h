// The start-up of a launcher whose program folder (settings, stratum lists)
// is the given folder, so that a test never touches the user's own.
#pragma once

#include "state/Startup.h"

#include <QString>

inline StartupEnvironment InFolder(const QString& folder) {
    StartupEnvironment env;
    env.programFolder = folder;
    return env;
}
