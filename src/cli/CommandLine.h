// The arguments of pelvaro-cli as the program holds them. A file name on the
// command line is bytes, not always valid UTF-8 (names from older Japanese
// systems are CP932): each argument is taken through FileNameFromBytes, so
// that the file is found, and an output saved, under the very bytes typed.
#pragma once

#include <QStringList>

namespace cli {

// The arguments after the program's name, once QGuiApplication has taken its own.
QStringList CommandLineArguments(int argc, char** argv);

} // namespace cli
