// Reading, writing and merging gauge data files on the common state: the
// gauge room reads and writes values; these store them into the state and
// keep the stratum table of the open data set in step.
#pragma once

#include "common/FileError.h"
#include "common/ReadCut.h"
#include "gauge/MergeGaugeFile.h"

#include <QString>

struct CommonState;

// Empties and sizes GaugeData's arrays from MaxFiles/MaxDepth, then reads the
// file (ReadGauge) over GaugeData, GaugePlot, the style rows, the water-level
// file and the calibration value. On an error reading stops and what was read
// stays. After a good read the stratum file the gauge file names is read (a
// relative name is taken from the gauge file's folder; ReadStratumFile).
// cut (when given) tells which limit cut the read, so the caller can say so
// (ReadCutMessage) and keep from saving the shortened set over the file unasked.
MaybeFileError ReadGaugeFile(CommonState& state, const QString& path, ReadCut* cut);
MaybeFileError ReadGaugeFile(CommonState& state, const QString& path);

// Writes the open data set (WriteGauge; the text export's tag follows
// JobKind). Afterwards a stratum table the user changed in this run is saved
// to the .CLM file it belongs to (SaveStratumTableIfEdited), and no other
// file is written.
MaybeFileError WriteGaugeFile(CommonState& state, const QString& path);

// Merges the file into GaugeData (sized from MaxFiles/MaxDepth when it has no
// arrays yet); see the gauge room's MergeGaugeFile.
GaugeMergeResult MergeGaugeFile(CommonState& state, const QString& path);
