// The series kind a file holds, told by its name: the one rule every reader
// of time series (entry window, figure, reports, command line) chooses by.
#pragma once

#include "common/FileKinds.h"

#include <QString>
#include <optional>

// SeriesWaterLevel for an extension that begins with WL, SeriesRain for RD,
// SeriesOther for TD (any case, the part of the file name after its last
// point); nullopt for any other.
std::optional<int> SeriesKindOfExtension(const QString& path);

// As SeriesKindOfExtension, and a text exchange file (.TXT) by its tag: WAT
// water level, RIN precipitation, OTH other series.
std::optional<int> SeriesKindOfFile(const QString& path);

// The file family of a series kind (WaterLevel, Rain, OtherSeries).
FileFamily SeriesFamilyOf(int kind);

// True when the file's first item is a tag the reader of the kind reads as
// that kind: its native forms, its text exchange form, or the spreadsheet
// export. What a file named inside another (a figure's rows, a gauge file's
// water level and rain) must show before it is read; the old untagged forms
// would take any file's first item for a point name, so they never qualify.
bool IsTaggedSeriesOfKind(int kind, const QString& path);

// The extension a file of the series kind is saved with ("WLE", "RDF", "TDE").
QString SeriesExtensionOf(int kind);
