// The series kind a file holds, told by its name: the one rule every reader
// of time series (entry window, figure, reports, command line) chooses by.
#pragma once

#include <QString>
#include <optional>

// SeriesWaterLevel for an extension that begins with WL, SeriesRain for RD,
// SeriesOther for TD (any case, the part of the file name after its last
// point); nullopt for any other.
std::optional<int> SeriesKindOfExtension(const QString& path);

// As SeriesKindOfExtension, and a text exchange file (.TXT) by its tag: WAT
// water level, RIN precipitation, OTH other series.
std::optional<int> SeriesKindOfFile(const QString& path);

// The extension a file of the series kind is saved with ("WLE", "RDF", "TDE").
QString SeriesExtensionOf(int kind);
