// The series files read into and written from the common state: the level set
// (water level and other series) and the rain set, the point names of the
// figure's graph rows and the value texts of other series. Each routine hands
// the state's own fields to the value readers and writers of series/.
#pragma once

#include "common/FileError.h"
#include "common/ReadCut.h"
#include "reports/SeriesReading.h"
#include "series/SeriesFiles.h"

#include <QString>

struct CommonState;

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
// The reader of a series kind (SeriesWaterLevel, SeriesRain, SeriesOther) for row 0.
MaybeFileError ReadSeriesFileOfKind(CommonState& state, int kind, const QString& path,
                                    ReadCut* cut);

// A series file named inside another (a figure's rows, a gauge file's water
// level, a plot file's precipitation), read as the reader of its kind reads
// it but only when its first item is a tag of that kind
// (IsTaggedSeriesOfKind), and with faults that quote none of its text. A
// file of another kind is not read: its set is emptied, the row's point name
// too, and the warning says so.
MaybeFileError ReadNamedSeriesFile(CommonState& state, int kind, const QString& path, int r,
                                   ReadCut* cut);

// The writers write the native form (WLF002, TDF002, RDF001) whatever the
// extension, or the text form when the extension is TXT; saves are atomic.
MaybeFileError WriteWaterLevelFile(CommonState& state, const QString& path);
MaybeFileError WriteOtherSeriesFile(CommonState& state, const QString& path);
MaybeFileError WriteRainFile(CommonState& state, const QString& path);
MaybeFileError WriteSeriesFileOfKind(CommonState& state, int kind, const QString& path);

// ApplyConversion on LevelSet.
void ApplyConversion(CommonState& state);

// The state's record limit and value texts of each kind, as the reports read
// series with them.
SeriesReading SeriesReadingOf(const CommonState& state);
