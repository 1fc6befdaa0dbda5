// The files a loaded figure file names and the job reads with it (a figure's
// series and stratum files, a sheet's figures), so that no output of the job
// replaces one of them.
#pragma once

#include <QStringList>

struct CommonState;

// Every file the loaded figure, plot or sheet names, as the loaders resolved
// them (relative names taken from the naming file's folder); unused names
// ("", "0") left out. A sheet's figures count, not what they name in turn:
// those are read only while drawing.
QStringList FilesNamedByFigure(const CommonState& state);
