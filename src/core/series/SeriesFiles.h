// Readers and writers of the time-series files (.WLE water level, .RDF
// precipitation, .TDE other series, their older forms, the spreadsheet export
// and the text exchange form) and the linear conversion of other series. The
// readers return what they read; the writers take the series they write.
#pragma once

#include "common/DataLimits.h"
#include "common/FileError.h"
#include "common/ReadCut.h"
#include "common/RecordReader.h"
#include "series/SeriesSet.h"

#include <QString>
#include <optional>

// Slots a series set read from a file keeps beyond MaxWLdata: indices 0 to
// MaxWLdata + SeriesSlotMargin.
inline constexpr int SeriesSlotMargin = 10;

// How the values of an other series are named and shown (line 4 of a TDF file).
struct SeriesValueText {
    QString Name;
    QString Unit;
    int Decimals = 0;
};

// What one read of a series file gave. Records 1..Set.Count are the file's
// (also after an error: what was read stays); the reader stops once MaxWLdata
// records are stored and Cut.Records then tells that the file held more, so
// the caller can say so (ReadCutMessage) and keep from saving the shortened
// series over it unasked.
struct SeriesFileRead {
    SeriesSet Set;
    // The point name for the figure's graph row, when the form names the point
    // (never for precipitation).
    std::optional<QString> RowPointName;
    // Other series: what a TDF file's line 4 gave; ValueTextRead once the line
    // was read whole, Value.Decimals then within 0..8.
    SeriesValueText Value;
    bool ValueTextRead = false;
    MaybeFileError Error;
    ReadCut Cut;
};

// Each reader begins from `start` and replaces what the file carries: the
// header fields of its form and records 1..Count. What the form does not carry
// (an old form's kind text, a record's line flag, the slots past Count) stays
// as in `start`; a default start gives new slots line flag 1.
SeriesFileRead ReadWaterLevel(const QString& path, const DataLimits& limits,
                              SeriesFileRead start = {});
SeriesFileRead ReadOtherSeries(const QString& path, const DataLimits& limits,
                               SeriesFileRead start = {});
SeriesFileRead ReadRain(const QString& path, const DataLimits& limits, SeriesFileRead start = {});
// The reader of a series kind (SeriesWaterLevel, SeriesRain, SeriesOther).
// Quiet keeps the file's text out of the error (a file named inside another).
SeriesFileRead ReadSeriesOfKind(int kind, const QString& path, const DataLimits& limits,
                                SeriesFileRead start = {},
                                ContentQuoting quoting = ContentQuoting::Quoted);

// The writers write the native form (WLF002, TDF002, RDF001) whatever the
// extension, or the text form when the extension is TXT; saves are atomic.
MaybeFileError WriteWaterLevel(const QString& path, const SeriesSet& set);
MaybeFileError WriteOtherSeries(const QString& path, const SeriesSet& set,
                                const SeriesValueText& value);
MaybeFileError WriteRain(const QString& path, const SeriesSet& set);
// The writer of a series kind; value is written for other series only.
MaybeFileError WriteSeriesOfKind(int kind, const QString& path, const SeriesSet& set,
                                 const SeriesValueText& value);

// Every value x of records 1..Count becomes RefLevel1 * x + RefLevel2.
void ApplyConversion(SeriesSet& set);

// True when the part of the path after its last point is "TXT" (any case).
bool IsTextFormPath(const QString& path);
