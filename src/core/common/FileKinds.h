// The one table of the program's file kinds: what a data file holds, told by
// its first item (the form's tag) or by its extension, and how messages name
// each kind. The readers are chosen by it, and the messages of a job given the
// wrong kind of file name the kind it found.
#pragma once

#include <QString>

enum class FileFamily { Unknown, Gauge, WaterLevel, Rain, OtherSeries, SeriesPlot, Sheet };

// The family by the file's tag; Unknown when it has none that tells (the old
// untagged forms) or cannot be read.
FileFamily FamilyByContent(const QString& path);
// The family an extension stands for (STE/TLE, WL*, RD*, TD*, OGF, ITG); TXT
// and others are Unknown.
FileFamily FamilyByExtension(const QString& path);

// "水位データファイル", ...
QString FamilyName(FileFamily family);
// The extensions of a family as a message names them: ".STE/.TLE", ".WLE (.WL*)", ...
QString FamilyExtensions(FileFamily family);

// The warning for a file named inside another that is not of the kind its
// place expects ("地層区分ファイル"): the file is not read and the place is
// taken as empty. It names no content of the file; the path goes with it.
QString NotOfKindText(const QString& kindName);
