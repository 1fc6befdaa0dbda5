// The platform services of the version window: reading the system registry and
// starting the system information tool; and the system's version number.
#pragma once

#include <QString>
#include <optional>

struct SystemVersion {
    int major = 0;
    int minor = 0;
};

enum class RegistryRoot { LocalMachine, CurrentUser };

// Reads a value of a registry key: text as it is, a 32-bit number as
// hexadecimal digits, cut at 1024 characters. False (and value empty) on any
// failure, and always on systems without a registry.
bool GetKeyValue(RegistryRoot root, const QString& keyName, const QString& valueName,
                 QString& value);

// Starts the system information tool with a normal window. False when none is
// found or it cannot be started; the caller then tells the user.
bool StartSysInfo();

// The Windows version number; empty on other systems.
std::optional<SystemVersion> QueryOsVersion();
