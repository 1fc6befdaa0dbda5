// Batch runs and sessions started without a login often have no runtime
// folder; Qt then warns about it on stderr at every start. This makes the
// private folder it would fall back to, for the programs to hand to Qt
// themselves before the application starts.
#pragma once

#include <QString>

// Makes (or finds) the folder "runtime-pelvaro-<user id>" under parent, of the
// user's own with mode 0700, and returns its path. Empty when the folder
// cannot be made or is not safely private, and on systems without such folders.
QString MakePrivateRuntimeFolder(const QString& parent);
