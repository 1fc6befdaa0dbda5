// Reading, writing and merging gauge data files on the common state: the
// gauge room reads and writes values; these store them into the state and
// keep the stratum table of the open data set in step.
#pragma once

#include "common/FileError.h"
#include "common/ReadCut.h"
#include "common/RecordReader.h"
#include "gauge/MergeGaugeFile.h"

#include <QString>

struct CommonState;

// Empties and sizes GaugeData's arrays from MaxFiles/MaxDepth, then reads the
// file (ReadGauge) over GaugeData, GaugePlot, the style rows, the water-level
// file and the calibration value. On an error reading stops and what was read
// stays. The stratum file it names is not read: the jobs that calculate,
// list or convert never use it, and a figure reads it when it draws it
// (LoadFigureData). Quiet for a gauge file named inside another (a sheet's).
MaybeFileError ReadGaugeFileAlone(CommonState& state, const QString& path, ReadCut* cut,
                                  ContentQuoting quoting = ContentQuoting::Quoted);

// The data set as the gauge window opens it: ReadGaugeFileAlone, then after a
// good read the stratum file the gauge file names (a relative name is taken
// from the gauge file's folder; ReadNamedStratumFile). That file's fault, or
// that it is no stratum file, is returned with its own path: the data set
// stays open with an empty stratum table.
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
