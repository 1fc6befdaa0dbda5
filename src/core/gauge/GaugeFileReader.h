// Reading a gauge data file into a value: versions 1 and 2 (.STE, .TLE), the
// text export ("DST"/"ICL") and the two old plain layouts.
#pragma once

#include "common/DataLimits.h"
#include "common/FileError.h"
#include "common/ReadCut.h"
#include "common/RecordReader.h"
#include "gauge/GaugeFileContent.h"

#include <QString>

// The content read, with the fault that ended the read (empty when none) and
// what the limits cut.
struct GaugeFileRead {
    GaugeFileContent Content;
    MaybeFileError Error;
    ReadCut Cut;
};

// Empties the data set of over and sizes its arrays from the limits, then
// reads the file over it; the layout follows its first item. Header, plot
// settings, style rows, water-level file and calibration value are replaced
// by what the file holds; what the layout does not hold keeps the value of
// over. On an error reading stops, what was read stays, and the error names
// the path and the fault. The stratum file the content names is not read.
// Reading stops after MaxFiles dates, and the readings of depths after
// MaxDepth are read and dropped; Cut tells which limit cut the read, so the
// caller can say so (ReadCutMessage) and keep from saving the shortened set
// over the file unasked. Quiet keeps the file's text out of the error (a
// file named inside another, as a sheet names its figures).
GaugeFileRead ReadGauge(const QString& path, const DataLimits& limits, GaugeFileContent over = {},
                        ContentQuoting quoting = ContentQuoting::Quoted);

// True when the file's first item is the tag of a gauge layout (versions 1
// and 2, the text export, the old inclinometer layout): what a file named
// inside another must show before it is read as gauge data. The old strain
// layout carries no tag and so is never taken from another file's name.
bool IsTaggedGaugeFile(const QString& path);

// The fault text of a negative count, shared with the merge.
QString NegativeCountFault(const QString& what, int count);
