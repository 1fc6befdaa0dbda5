// What a data file holds, told by its first item (the form's tag) or, failing
// that, by its extension: for the messages of a job given the wrong kind of
// file and for the families convert and merge keep apart.
#pragma once

#include <QString>

namespace cli {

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

// "水位データファイルです。calc で扱えるのはパイプ歪計・孔内傾斜計のデータファイル
// (.STE/.TLE) です": the message for a file of family `found` given to a job
// that takes `expected` (a text such as FamilyName + FamilyExtensions).
QString WrongKindMessage(FileFamily found, const char* job, const QString& expected);

} // namespace cli
