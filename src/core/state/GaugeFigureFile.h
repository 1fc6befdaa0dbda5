// A gauge figure drawn straight from its file (.STE, .TLE), without the entry
// and plot settings windows: the job of the file's instrument, the file's plot
// settings, and where the file chose no dates those the plot settings window
// would propose.
#pragma once

#include "common/FileError.h"
#include "common/ReadCut.h"

#include <QString>
#include <vector>

struct CommonState;

// Refused when the file cannot be read, holds no measurements or gives an
// empty time frame. A series plot file the figure names but that cannot be
// read is added to warnings; the figure is drawn without it. cut, when given,
// tells whether the read stopped at a limit.
MaybeFileError LoadGaugeFigureFile(CommonState& state, const QString& path,
                                   std::vector<FileError>& warnings, ReadCut* cut = nullptr);
