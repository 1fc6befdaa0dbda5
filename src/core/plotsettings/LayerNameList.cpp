/*
 * Keeps the stratum editor's layer names in a text file in the program folder, one name per
 * record. LoadLayerNames reads the file through ReadNames. When the file is absent, it seeds the
 * list from the shipped list or the built-in names and writes it at once with WriteNames.
 * SaveLayerNames rewrites the file, and PromoteLayerName reorders the list in memory ahead of a
 * save.
 */
#include "plotsettings/LayerNameList.h"

#include "common/ProgramFolder.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString FileName = QStringLiteral("QLMITEM.TXT");

MaybeFileError WriteNames(const QString& path, const QStringList& names) {
    RecordWriter w;
    for (const QString& name : names) {
        // Empty names are dropped, and so are names holding a double quote, which the file cannot
        // store.
        if (name.isEmpty() || name.contains(u'"')) continue;
        w.WriteText(name);
        w.EndLine();
    }
    return w.Save(path);
}

MaybeFileError ReadNames(const QString& path, QStringList& names) {
    QString text;
    if (MaybeFileError error = ReadCp932File(path, text)) return error;
    // Lists kept by older systems may end with the old end-of-file mark.
    DropEndOfFileMark(text);
    try {
        RecordReader r(text);
        // Names past the twentieth are left unread, so a longer file still loads its first twenty.
        while (names.size() < MaxLayerNames && !r.AtEnd())
            names.append(r.ReadText());
    } catch (const RecordFormatError& e) {
        return FileError{path, e.Text()};
    }
    return std::nullopt;
}

} // namespace

QStringList BuiltInLayerNames() {
    return {QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("礫混り土"),
            QStringLiteral("軟岩"),   QStringLiteral("中硬岩"), QStringLiteral("硬岩"),
            QStringLiteral("移動層"), QStringLiteral("不動層"), QStringLiteral("移動岩塊"),
            QStringLiteral("基岩")};
}

QString LayerNameFilePath(const QString& programFolder) {
    const QString found = FindFileNoCase(programFolder, FileName);
    return found.isEmpty() ? QDir(programFolder).filePath(FileName) : found;
}

QString ShippedLayerNameFile() {
    return FindShippedFile(FileName);
}

MaybeFileError LoadLayerNames(const QString& programFolder, QStringList& names,
                              const QString& shippedList) {
    const QString path = LayerNameFilePath(programFolder);
    names.clear();
    if (!QFileInfo(path).isFile()) {
        // A shipped list that cannot be read is no reason to refuse the user
        // a list of his own: the built-in names stand in for it.
        if (shippedList.isEmpty() || ReadNames(shippedList, names) || names.isEmpty())
            names = BuiltInLayerNames();
        // The seeded names are written even when they came from the shipped file, so the next load
        // reads the user's own copy.
        return WriteNames(path, names);
    }
    return ReadNames(path, names);
}

MaybeFileError SaveLayerNames(const QString& programFolder, const QStringList& names) {
    return WriteNames(LayerNameFilePath(programFolder), names);
}

bool PromoteLayerName(QStringList& names, const QString& text) {
    if (text.isEmpty() || (!names.isEmpty() && names.first() == text)) return false;
    // Example: with [A, B, C] and the text C, C is removed and put first, giving [C, A, B]. The
    // size does not change, so the trim below is only needed for a new name.
    const bool hadCopy = names.removeOne(text);
    names.prepend(text);
    if (!hadCopy)
        while (names.size() > MaxLayerNames)
            names.removeLast();
    return true;
}
