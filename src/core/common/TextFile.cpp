#include "common/TextFile.h"

#include "common/Cp932Codec.h"

#include <QFile>
#include <QFileInfo>

MaybeFileError ReadCp932File(const QString& path, QString& text) {
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        return FileError{path, QFileInfo::exists(path)
                                   ? QStringLiteral("ファイルではありません")
                                   : QStringLiteral("ファイルが見つかりません")};
    }
    if (!file.open(QIODevice::ReadOnly))
        return FileError{path, QStringLiteral("ファイルを開けません (%1)").arg(file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError{path, QStringLiteral("ファイルを読めません (%1)").arg(file.errorString())};
    text = DecodeCp932(bytes);
    return std::nullopt;
}

MaybeFileError SaveCp932File(const QString& path, QStringView text) {
    QByteArray bytes;
    if (const auto error = EncodeCp932(text, bytes)) return FileError{path, error->Message()};
    return SaveFileAtomically(path, bytes);
}
