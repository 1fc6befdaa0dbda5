#include "common/TextFile.h"

#include "common/Cp932Codec.h"

#include "common/FileStatus.h"

#include <QFile>

MaybeFileError ReadCp932File(const QString& path, QString& text) {
    const FileKind kind = FileKindAt(path);
    if (kind != FileKind::RegularFile) {
        return FileError{path, kind == FileKind::Missing
                                   ? QStringLiteral("ファイルが見つかりません")
                                   : QStringLiteral("ファイルではありません")};
    }
    QFile file;
    QString reason;
    if (!OpenForReading(path, file, &reason))
        return FileError{path, QStringLiteral("ファイルを開けません (%1)").arg(reason)};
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
