// Reading a gauge data file into the common state: versions 1 and 2 (.STE,
// .TLE), the text export ("DST"/"ICL") and the two old plain layouts.
#pragma once

#include "common/FileError.h"
#include "common/ReadCut.h"

#include <QString>

struct CommonState;

// Empties and sizes GaugeData's arrays from MaxFiles/MaxDepth, then reads the
// file; the layout follows its first item. Header, plot settings, style rows
// and the calibration value are replaced by what the file holds; the stratum
// file the gauge file names is read afterwards (a relative name is taken from
// the gauge file's folder). On an error reading stops, what was read stays,
// and the error names the path and the fault.
// Reading stops after MaxFiles dates, and the readings of depths after
// MaxDepth are read and dropped; cut (when given) tells which limit cut the
// read, so the caller can say so (ReadCutMessage) and keep from saving the
// shortened set over the file unasked.
MaybeFileError ReadGaugeFile(CommonState& state, const QString& path, ReadCut* cut);
MaybeFileError ReadGaugeFile(CommonState& state, const QString& path);

// The fault text of a negative count, shared with the merge.
QString NegativeCountFault(const QString& what, int count);
