/*
 * Maps file names and file tags to series kinds and back. The kind is taken from the extension's
 * file family first, and only a .TXT file falls back to its first item as a tag. SeriesFamilyOf
 * and SeriesExtensionOf go from a kind to its family and saved extension, and IsTaggedSeriesOfKind
 * compares a file's content family with the kind's.
 */
#include "series/SeriesFileKind.h"

#include "common/FileKinds.h"
#include "common/InputBounds.h"
#include "series/SeriesSet.h"

#include <QFileInfo>

namespace {

std::optional<int> KindOfFamily(FileFamily family) {
    switch (family) {
    case FileFamily::WaterLevel:
        return SeriesWaterLevel;
    case FileFamily::Rain:
        return SeriesRain;
    case FileFamily::OtherSeries:
        return SeriesOther;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<int> SeriesKindOfExtension(const QString& path) {
    return KindOfFamily(FamilyByExtension(path));
}

std::optional<int> SeriesKindOfFile(const QString& path) {
    if (const std::optional<int> kind = SeriesKindOfExtension(path)) return kind;
    // Only a TXT file is opened here; any other extension without a series family gives nullopt
    // without the file being read.
    if (QFileInfo(path).suffix().toUpper() != u"TXT") return std::nullopt;
    const QString tag = FirstItemOfFile(path);
    if (tag == u"WAT") return SeriesWaterLevel;
    if (tag == u"RIN") return SeriesRain;
    if (tag == u"OTH") return SeriesOther;
    return std::nullopt;
}

// Every kind number other than SeriesRain and SeriesOther, an unknown one included, maps to
// WaterLevel.
FileFamily SeriesFamilyOf(int kind) {
    return kind == SeriesRain    ? FileFamily::Rain
           : kind == SeriesOther ? FileFamily::OtherSeries
                                 : FileFamily::WaterLevel;
}

bool IsTaggedSeriesOfKind(int kind, const QString& path) {
    // The spreadsheet export carries no kind: every series reader takes it.
    if (FirstItemOfFile(path) == u"XLS") return true;
    return FamilyByContent(path) == SeriesFamilyOf(kind);
}

QString SeriesExtensionOf(int kind) {
    return FamilyExtensions(SeriesFamilyOf(kind)).mid(1); // without its point
}
