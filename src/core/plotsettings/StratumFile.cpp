#include "plotsettings/StratumFile.h"

#include "common/InputBounds.h"
#include "common/Numbers.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/TextFile.h"

#include <QFileInfo>

namespace {

bool IsRockColumnPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.mid(dot + 1).left(3).toUpper() == u"GAN";
}

void ReadRockColumn(const QString& text, StratumTable& table) {
    int slot = 0;
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normal.split(u'\n');
    int lineNo = 0;
    for (const QString& line : lines) {
        ++lineNo;
        if (slot > StratumTable::OverflowSlot) break;
        if (!line.startsWith(u"2000")) continue;
        if (line.size() > MaxItemLength) throw RecordFormatError(lineNo, 1, TooLongItemText());
        // Cut at every single space: two spaces in a row give an empty piece.
        const QStringList pieces = line.split(u' ');
        table.StratumDepth[std::size_t(slot)] =
            pieces.size() > 1 ? float(ValueOf(pieces[1])) : 0.0f;
        table.StratumName[std::size_t(slot)] = pieces.size() > 2 ? pieces[2] : QString();
        ++slot;
    }
}

void ReadClassification(const QString& text, StratumTable& table) {
    RecordReader r(text);
    for (int slot = 0; slot <= StratumTable::OverflowSlot && !r.AtEnd(); ++slot) {
        table.StratumDepth[std::size_t(slot)] = r.ReadSingle();
        table.StratumName[std::size_t(slot)] = r.ReadText();
    }
}

} // namespace

bool IsNoStratumFile(const QString& path) {
    return path.isEmpty() || path == u"0";
}

StratumFileRead ReadStratum(const QString& path, StratumTable start) {
    StratumFileRead read{std::move(start), std::nullopt};
    if (IsNoStratumFile(path) || !QFileInfo(path).isFile()) return read;
    QString text;
    if ((read.error = ReadBoundedCp932File(path, InputKind::Stratum, text))) return read;
    read.table.Clear();
    try {
        if (IsRockColumnPath(path))
            ReadRockColumn(text, read.table);
        else
            ReadClassification(text, read.table);
    } catch (const RecordFormatError& e) {
        read.error = FileError{path, e.Text()};
    }
    return read;
}

MaybeFileError WriteStratumFile(const QString& path, const StratumTable& table) {
    if (IsNoStratumFile(path)) return std::nullopt;
    RecordWriter w;
    for (int slot = 0; slot < StratumTable::Layers; ++slot) {
        const QString& name = table.StratumName[std::size_t(slot)];
        // Quotes are not escaped in these files, so a name holding one could not be read back.
        if (name.contains(u'"'))
            return FileError{path, QStringLiteral("地層名に「\"」は使えません: ") + name};
        w.WriteSingle(table.StratumDepth[std::size_t(slot)]);
        w.WriteText(name);
        w.EndLine();
    }
    return w.Save(path);
}
