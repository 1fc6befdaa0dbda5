// Readers and writers of the time-series files (.WLE water level, .RDF
// precipitation, .TDE other series, their older forms, the spreadsheet export
// and the text exchange form) and the linear conversion of other series.
#pragma once

#include "common/FileError.h"
#include "common/ReadCut.h"

#include <QString>

struct CommonState;
struct SeriesSet;

// Each reader replaces the records of its set from slot 1 on, sets Count to the
// number stored (also after an error: what was read stays) and stops once
// MaxWLdata records are stored; cut->Records (when cut is given) then tells
// that the file held more, so the caller can say so (ReadCutMessage) and keep
// from saving the shortened series over it unasked. r is the graph row whose
// RowPointName the point name goes to (0 for the entry window; ignored outside 0..19).
MaybeFileError ReadWaterLevelFile(CommonState& state, const QString& path, int r = 0);
MaybeFileError ReadWaterLevelFile(CommonState& state, const QString& path, int r, ReadCut* cut);
// Also fills SeriesValueName[2], SeriesUnit[2], SeriesDecimals[2] and
// SeriesFormat[2] from TDF files.
MaybeFileError ReadOtherSeriesFile(CommonState& state, const QString& path, int r = 0);
MaybeFileError ReadOtherSeriesFile(CommonState& state, const QString& path, int r, ReadCut* cut);
MaybeFileError ReadRainFile(CommonState& state, const QString& path);
MaybeFileError ReadRainFile(CommonState& state, const QString& path, ReadCut* cut);

// The writers write the native form (WLF002, TDF002, RDF001) whatever the
// extension, or the text form when the extension is TXT; saves are atomic.
MaybeFileError WriteWaterLevelFile(CommonState& state, const QString& path);
MaybeFileError WriteOtherSeriesFile(CommonState& state, const QString& path);
MaybeFileError WriteRainFile(CommonState& state, const QString& path);

// Every value x of records 1..Count becomes RefLevel1 * x + RefLevel2.
void ApplyConversion(SeriesSet& set);
void ApplyConversion(CommonState& state); // on LevelSet

// True when the part of the path after its last point is "TXT" (any case).
bool IsTextFormPath(const QString& path);
