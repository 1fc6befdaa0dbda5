#include "common/ReadCut.h"


#include <QStringList>

QString ReadCutMessage(const ReadCut& cut, const DataLimits& limits) {
    const QString raise =
        QStringLiteral(" (%1 の %2 で上限を変えられます)").arg(QLatin1String(SettingsFileName));
    QStringList parts;
    if (cut.Dates)
        parts << QStringLiteral(
                     "日付が最大回数 %1 回を超えているため、%2 回目以降を読み込んでいません")
                         .arg(limits.MaxFiles)
                         .arg(limits.MaxFiles + 1) +
                     raise.arg(QStringLiteral("MaxFiles"));
    if (cut.Depths)
        parts << QStringLiteral(
                     "深度が最大深度 %1 点を超えているため、%2 点目以降の読みを捨てました")
                         .arg(limits.MaxDepth)
                         .arg(limits.MaxDepth + 1) +
                     raise.arg(QStringLiteral("MaxDepth"));
    if (cut.Records)
        parts << QStringLiteral(
                     "データが最大件数 %1 件を超えているため、%2 件目以降を読み込んでいません")
                         .arg(limits.MaxWLdata)
                         .arg(limits.MaxWLdata + 1) +
                     raise.arg(QStringLiteral("MaxWLdata"));
    return parts.join(QStringLiteral("。"));
}

MaybeFileError ReadCutNote(const QString& path, const ReadCut& cut, const DataLimits& limits) {
    if (!cut.Any()) return std::nullopt;
    return FileError{path, ReadCutMessage(cut, limits)};
}
