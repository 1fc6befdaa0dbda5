#include "common/InputBounds.h"

#include "common/FileStatus.h"
#include "common/RecordReader.h"
#include "common/TextFile.h"

#include <QFile>

namespace {

// The largest counts the limits take: the files keep counts as 16-bit integers.
constexpr qint64 LargestCount = 32767;
// The longest text item a reader takes, two bytes a character in CP932, with
// its quotes and the separator after it.
constexpr qint64 TextItemBytes = 2 * MaxItemLength + 3;
// The longest number or date item as written, with its separator: a single
// such as "-1.23456789E-38" or a date "#2003-04-01 12:00:00#".
constexpr qint64 NumberItemBytes = 24;
constexpr qint64 MiB = 1024 * 1024;

// Time series: MaxWLdata at its largest, 32767 records of at most three items
// (date, value, line flag), and a header of at most six texts and five
// numbers: 32767 x 3 x 24 + 6 x 131075 + 5 x 24 bytes = 3.1 MB, so 4 MiB. A
// figure reads up to 20 such files, twice when it is measured before it is
// drawn: 160 MB of text at most, within the 2 s a job may take.
constexpr qint64 SeriesDataBytes = 4 * MiB;
static_assert(SeriesDataBytes >
              LargestCount * 3 * NumberItemBytes + 6 * TextItemBytes + 5 * NumberItemBytes);

// Gauge data: MaxFiles and MaxDepth at their largest would allow 32767 dates
// of 32767 depths, a file of about 100 GB whose arrays no machine holds, so
// the bound comes from what one job may take instead: 2 s and 300 MB. A sheet
// reads up to eight gauge files, each decoded whole (about 80 MB a second
// when the limits end the parse early), and one file read whole at limits
// that hold it parses at about 25 MB a second: 16 MiB keeps both within 2 s
// and takes 50 MB as read. It holds 670 000 rows of four readings of the
// usual four or five digits (25 bytes a row), more than six times the
// 500 dates x 200 depths of the built-in limits.
constexpr qint64 GaugeDataBytes = 16 * MiB;

// Time-series plot file: 6 texts of the figure (area, axis name and unit,
// number format, rain file, figure name) and 20 rows of 2 texts (file, mark),
// and about 130 numbers: 46 x 131075 + 130 x 24 bytes = 6.0 MB.
constexpr qint64 SeriesPlotBytes = (6 + 20 * 2) * TextItemBytes + 130 * NumberItemBytes;
// Layout: eight places of two numbers and a path.
constexpr qint64 LayoutBytes = 8 * (TextItemBytes + 2 * NumberItemBytes);
// Stratum classification: 21 slots of a depth and a name. A rock-column
// file of the other program holds other lines too; its layer lines are as
// long as a name, so the same room for the layers and as much for the rest.
constexpr qint64 StratumBytes = 2 * 21 * (TextItemBytes + NumberItemBytes);
// STRSET.INI: its first 101 lines are read, each a key of at most 14
// characters, "=" and a value of at most MaxItemLength characters.
constexpr qint64 SettingsBytes = 101 * (TextItemBytes + 16);

QString Megabytes(qint64 bytes) {
    return QString::number(double(bytes) / MiB, 'f', bytes < 10 * MiB ? 1 : 0) +
           QStringLiteral(" MB");
}

} // namespace

qint64 MaxInputBytes(InputKind kind) {
    switch (kind) {
    case InputKind::GaugeData:
        return GaugeDataBytes;
    case InputKind::SeriesData:
        return SeriesDataBytes;
    case InputKind::SeriesPlot:
        return SeriesPlotBytes;
    case InputKind::Layout:
        return LayoutBytes;
    case InputKind::Stratum:
        return StratumBytes;
    case InputKind::Settings:
        return SettingsBytes;
    }
    return 0;
}

MaybeFileError CheckInputSize(const QString& path, InputKind kind) {
    const qint64 size = FileSizeAt(path);
    if (size < 0) return std::nullopt;
    const qint64 bound = MaxInputBytes(kind);
    if (size <= bound) return std::nullopt;
    return FileError{path, QStringLiteral("ファイルが大きすぎます (%1)。この種類のファイルは %2 "
                                          "までしか読みません")
                               .arg(Megabytes(size), Megabytes(bound))};
}

MaybeFileError ReadBoundedCp932File(const QString& path, InputKind kind, QString& text) {
    if (MaybeFileError error = CheckInputSize(path, kind)) return error;
    if (MaybeFileError error = ReadCp932File(path, text)) return error;
    // Every data reader takes its text from here, so the old end-of-file mark
    // is dropped once for all of them; what they write back never carries it.
    DropEndOfFileMark(text);
    return std::nullopt;
}

QString FirstItemOfFile(const QString& path) {
    if (!IsRegularFileAt(path)) return {};
    QFile file;
    if (!OpenForReading(path, file)) return {};
    const QByteArray head = file.read(256);
    try {
        // Tags are ASCII; the first line is enough.
        QString line = QString::fromLatin1(head);
        line.truncate(line.indexOf(u'\n') < 0 ? line.size() : line.indexOf(u'\n'));
        RecordReader reader(line);
        return reader.ReadText();
    } catch (const RecordFormatError&) {
        return {};
    }
}
