#include "plotsettings/StratumFile.h"

#include "common/FileKinds.h"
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

// How a stratum file begins: a classification's first line is a depth and a
// quoted name; a rock-column file holds at least one layer line.
bool BeginsAsStratum(const QString& path, const QString& text) {
    if (IsRockColumnPath(path)) {
        for (QStringView line : QStringView(text).split(u'\n'))
            if (line.startsWith(u"2000")) return true;
        return false;
    }
    qsizetype end = text.indexOf(u'\n');
    const QStringView first = QStringView(text).left(end < 0 ? text.size() : end);
    const qsizetype comma = first.indexOf(u',');
    if (comma < 0) return false;
    return ParseNumber(first.left(comma).trimmed()).has_value() &&
           first.mid(comma + 1).trimmed().startsWith(u'"');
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

namespace {

StratumFileRead Read(const QString& path, StratumTable start, bool named) {
    StratumFileRead read{std::move(start), std::nullopt};
    if (IsNoStratumFile(path) || !QFileInfo(path).isFile()) return read;
    QString text;
    if ((read.error = ReadBoundedCp932File(path, InputKind::Stratum, text))) {
        if (named) read.table.Clear();
        return read;
    }
    read.table.Clear();
    if (named && !BeginsAsStratum(path, text)) {
        read.error = FileError{path, NotOfKindText(QStringLiteral("地層区分ファイル"))};
        return read;
    }
    try {
        if (IsRockColumnPath(path))
            ReadRockColumn(text, read.table);
        else
            ReadClassification(text, read.table);
    } catch (const RecordFormatError& e) {
        read.error =
            FileError{path, e.Text(named ? ContentQuoting::Quiet : ContentQuoting::Quoted)};
        // Half a table named by another file is no stratum anyone chose.
        if (named) read.table.Clear();
    }
    return read;
}

} // namespace

StratumFileRead ReadStratum(const QString& path, StratumTable start) {
    return Read(path, std::move(start), false);
}

StratumFileRead ReadNamedStratum(const QString& path, StratumTable start) {
    return Read(path, std::move(start), true);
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
