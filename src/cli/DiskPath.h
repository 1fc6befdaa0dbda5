// The path the standard library's file calls are given for a name the program
// holds: the very bytes of the name (FileNameToBytes), never a re-encoding
// that would find another file or none.
#pragma once

#include <QString>
#include <filesystem>

namespace cli {

std::filesystem::path DiskPath(const QString& name);

} // namespace cli
