// The old end-of-file mark (Ctrl-Z, 0x1A) at the very end of a data file is
// the end of the file for every reader, and a save of what was read never
// writes it; anywhere else it stays a fault.
#include "core/gauge/GaugeFixtures.h"
#include "plotsettings/StratumFile.h"
#include "printing/LayoutFile.h"
#include "state/GaugeFiles.h"
#include "state/PlotSettingsFiles.h"
#include "state/SeriesFiles.h"
#include "state/SheetLayoutFiles.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads a file as its job does and saves what was read to another file.
using RoundTrip = std::function<MaybeFileError(const QString& in, const QString& out)>;

MaybeFileError ThenSave(MaybeFileError read, const std::function<MaybeFileError()>& save) {
    return read ? read : save();
}

RoundTrip Gauge(int job) {
    return [job](const QString& in, const QString& out) {
        auto s = NewGaugeState(job);
        return ThenSave(ReadGaugeFileAlone(*s, in, nullptr),
                        [&] { return WriteGaugeFile(*s, out); });
    };
}

RoundTrip Series(int kind) {
    return [kind](const QString& in, const QString& out) {
        CommonState s;
        return ThenSave(ReadSeriesFileOfKind(s, kind, in, nullptr),
                        [&] { return WriteSeriesFileOfKind(s, kind, out); });
    };
}

const struct Format {
    const char* sample;
    RoundTrip roundTrip;
} Formats[] = {
    {"BV-1.STE", Gauge(0)},
    {"BV-2.TLE", Gauge(1)},
    {"BV-1.WLE", Series(SeriesWaterLevel)},
    {"BV-1.RDF", Series(SeriesRain)},
    {"EX-1.TDE", Series(SeriesOther)},
    {"BV-1.OGF",
     [](const QString& in, const QString& out) {
         CommonState s;
         return ThenSave(ReadSeriesPlotFile(s, in), [&] { return WriteSeriesPlotFile(s, out); });
     }},
    {"BV-1.CLM",
     [](const QString& in, const QString& out) {
         const StratumFileRead read = ReadStratum(in);
         return ThenSave(read.error, [&] { return WriteStratumFile(out, read.table); });
     }},
    {"SHEET.ITG",
     [](const QString& in, const QString& out) {
         const SheetLayoutRead read = ReadLayout(in);
         return ThenSave(read.error, [&] { return WriteLayoutFile(read.layout, out); });
     }},
};

TEST(EndOfFileMark, EndsEveryDataFileAndIsNeverWrittenBack) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const struct {
        const char* what;
        QByteArray (*mark)(QByteArray); // the file's bytes with the mark
    } endings[] = {
        {"after the last CR LF", [](QByteArray b) { return b + "\x1A"; }},
        {"in place of the last CR LF", [](QByteArray b) { return b.chopped(2) + "\x1A"; }},
        {"followed by CR LF", [](QByteArray b) { return b + "\x1A\r\n"; }},
    };
    for (const Format& f : Formats) {
        SCOPED_TRACE(f.sample);
        const QString sample = QStringLiteral(PELVARO_SOURCE_DIR "/samples/") + f.sample;
        const QByteArray bytes = FileBytes(sample);
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        ASSERT_FALSE(bytes.contains('\x1A'));
        const QString plain = WriteBytes(dir, QStringLiteral("plain.") + f.sample, bytes);
        const QString plainOut = dir.filePath(QStringLiteral("plain-out.") + f.sample);
        ASSERT_FALSE(f.roundTrip(plain, plainOut));

        for (const auto& e : endings) {
            SCOPED_TRACE(e.what);
            const QString marked =
                WriteBytes(dir, QStringLiteral("marked.") + f.sample, e.mark(bytes));
            const QString out = dir.filePath(QStringLiteral("out.") + f.sample);
            const MaybeFileError error = f.roundTrip(marked, out);
            ASSERT_FALSE(error) << error->text.toStdString();
            EXPECT_FALSE(FileBytes(out).contains('\x1A'));
            EXPECT_EQ(FileBytes(out), FileBytes(plainOut)) << "read as without the mark";
        }

        // A mark with a line after it is inside the file: its item is refused.
        const qsizetype lastLine = bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2;
        QByteArray inside = bytes;
        inside.insert(lastLine, "\x1A\r\n");
        const QString middle = WriteBytes(dir, QStringLiteral("middle.") + f.sample, inside);
        EXPECT_TRUE(f.roundTrip(middle, dir.filePath(QStringLiteral("m-out.") + f.sample)));
    }
}

} // namespace
