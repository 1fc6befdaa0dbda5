#include "common/FileKinds.h"

#include "common/InputBounds.h"

#include <QFileInfo>

FileFamily FamilyByContent(const QString& path) {
    const QString tag = FirstItemOfFile(path);
    if (tag.isEmpty()) return FileFamily::Unknown;
    for (const char* gauge : {"STR002", "STR001", "TIL002", "TIL001", "DST", "ICL"})
        if (tag == QLatin1String(gauge)) return FileFamily::Gauge;
    if (tag == u"WLF002" || tag == u"WLF001" || tag == u"WAT") return FileFamily::WaterLevel;
    if (tag == u"RDF001" || tag == u"RIN") return FileFamily::Rain;
    if (tag == u"TDF002" || tag == u"TDF001" || tag == u"OTH") return FileFamily::OtherSeries;
    if (tag == u"OBS001") return FileFamily::SeriesPlot;
    return FileFamily::Unknown;
}

FileFamily FamilyByExtension(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toUpper();
    if (ext == u"STE" || ext == u"TLE") return FileFamily::Gauge;
    if (ext.startsWith(u"WL")) return FileFamily::WaterLevel;
    if (ext.startsWith(u"RD")) return FileFamily::Rain;
    if (ext.startsWith(u"TD")) return FileFamily::OtherSeries;
    if (ext == u"OGF") return FileFamily::SeriesPlot;
    if (ext == u"ITG") return FileFamily::Sheet;
    return FileFamily::Unknown;
}

QString FamilyName(FileFamily family) {
    switch (family) {
    case FileFamily::Gauge:
        return QStringLiteral("パイプ歪計・孔内傾斜計のデータファイル");
    case FileFamily::WaterLevel:
        return QStringLiteral("水位データファイル");
    case FileFamily::Rain:
        return QStringLiteral("降水量データファイル");
    case FileFamily::OtherSeries:
        return QStringLiteral("時系列データファイル");
    case FileFamily::SeriesPlot:
        return QStringLiteral("時系列作図ファイル");
    case FileFamily::Sheet:
        return QStringLiteral("複数図レイアウトファイル");
    case FileFamily::Unknown:
        break;
    }
    return QStringLiteral("種類のわからないファイル");
}

QString FamilyExtensions(FileFamily family) {
    switch (family) {
    case FileFamily::Gauge:
        return QStringLiteral(".STE/.TLE");
    case FileFamily::WaterLevel:
        return QStringLiteral(".WLE");
    case FileFamily::Rain:
        return QStringLiteral(".RDF");
    case FileFamily::OtherSeries:
        return QStringLiteral(".TDE");
    case FileFamily::SeriesPlot:
        return QStringLiteral(".OGF");
    case FileFamily::Sheet:
        return QStringLiteral(".ITG");
    case FileFamily::Unknown:
        break;
    }
    return {};
}

QString NotOfKindText(const QString& kindName) {
    return QStringLiteral("%1ではないので読みません (空として扱います)").arg(kindName);
}
