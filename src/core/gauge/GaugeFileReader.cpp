#include "gauge/GaugeFileReader.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/RecordReader.h"
#include "common/InputBounds.h"
#include "gauge/GaugeFileFormat.h"
#include "gauge/GaugeTextLines.h"

#include <algorithm>

namespace {

// A fault found by the reader itself rather than by the record reader; the
// file's text it quotes is kept apart, as a RecordFormatError keeps it.
struct GaugeFault {
    QString text;
    QString quoted;

    QString Text(ContentQuoting quoting) const {
        if (quoted.isEmpty() || quoting == ContentQuoting::Quiet) return text;
        return text + QStringLiteral(": ") + ShownItemText(quoted);
    }
};

GaugeFault LineFaultQuoting(int line, const QString& reason, const QString& quoted) {
    return GaugeFault{LineFault(line, reason), quoted};
}

// The depths kept of a file's n: all up to MaxDepth; the readings of deeper
// ones are read and dropped.
int KeptDepths(int n, int maxDepth, ReadCut& cut) {
    if (n < 0) throw GaugeFault{NegativeCountFault(QStringLiteral("深度数"), n), {}};
    if (n <= maxDepth) return n;
    cut.Depths = true;
    return maxDepth;
}

void ReadRowStyle(RecordReader& r, RowStyle& row) {
    row.LineStyle = r.ReadInt();
    row.ColorIndex = r.ReadInt();
    row.Width = r.ReadInt();
    row.Mark = r.ReadText();
    row.MarkSize = r.ReadSingle();
    row.Draw = r.ReadInt();
}

// Versions 1 and 2: header, plot settings, depths, then date blocks to the end.
void ReadVersioned(GaugeFileContent& s, RecordReader& r, bool version2, bool strain, ReadCut& cut) {
    GaugeSet& g = s.Data;
    GaugePlotSettings& p = s.Plot;
    g.SurveyName = r.ReadText();
    g.BoreholeNo = r.ReadText();
    g.DrilledLength = r.ReadSingle();
    g.GroundHeight = r.ReadSingle();
    const int n = r.ReadInt();
    const int kept = KeptDepths(n, g.MaxDepth(), cut);
    const int m = r.ReadInt();
    if (m < 0) throw GaugeFault{NegativeCountFault(QStringLiteral("回数"), m), {}};
    (strain ? s.StrCoefficent : s.TiltCoefficent) = r.ReadSingle();

    s.WaterLevelFile = r.ReadText();
    p.RainFile = r.ReadText();
    p.RainDraw = r.ReadInt();
    p.SeriesSettingsFile = r.ReadText();
    s.RowStyles[SeriesPanelRow].Draw = r.ReadInt();
    p.StratumFile = r.ReadText();
    p.StratumDraw = r.ReadInt();

    for (int k = 0; k < 3; ++k)
        p.DateNo[std::size_t(k)] = r.ReadInt();
    p.DepthTop = r.ReadSingle();
    p.DepthBottom = r.ReadSingle();
    p.FrameStart = r.ReadDate();
    p.FrameEnd = r.ReadDate();
    if (version2) p.EveryNth = r.ReadInt();

    p.DepthScaleText = r.ReadText();
    p.DepthScale = float(ValueOf(QStringView(p.DepthScaleText).mid(2)));
    // A scale of 0 would divide by zero in every depth axis: fall back to 1/200.
    if (!(p.DepthScale > 0)) p.DepthScale = 200;
    p.ChangePer10mm = r.ReadSingle();
    p.MmPerDay = r.ReadSingle();
    p.LeftMargin = r.ReadInt();
    p.BottomMargin = r.ReadInt();
    for (int k = 0; k < 3; ++k)
        p.DepthTicks[std::size_t(k)] = r.ReadInt();
    p.FigureName = r.ReadText();
    p.FigureNameAbove = r.ReadInt();
    g.Memo = r.ReadText();
    for (int row = 0; row < 6; ++row)
        ReadRowStyle(r, s.RowStyles[std::size_t(row)]);
    p.EmphasisDepths[0] = r.ReadText();
    p.EmphasisDepths[1] = r.ReadText();
    p.EndIsLatest = p.DateNo[2] == 0 ? 1 : 0;
    p.DaysDiagramOn = 0;
    for (int row = 2; row <= 5; ++row)
        if (s.RowStyles[std::size_t(row)].Draw == 1) p.DaysDiagramOn = 1;

    for (int i = 1; i <= n; ++i) {
        const float depth = r.ReadSingle();
        if (i > kept) continue;
        g.Depth(i) = depth;
        g.DepthCount = i;
    }
    g.DepthCount = kept;

    int j = 0;
    while (!r.AtEnd() && j < g.MaxFiles()) {
        ++j;
        g.Date(j) = r.ReadDate();
        g.DateCount = j;
        g.Correction(j, 0) = r.ReadSingle();
        g.Correction(j, 1) = r.ReadSingle();
        g.DrawFlag(j) = version2 ? r.ReadInt() : 1;
        for (int i = 1; i <= n; ++i)
            for (int slot = 0; slot < GaugeSet::ReadingSlots; ++slot) {
                const float reading = r.ReadSingle();
                if (i <= kept) g.Reading(j, i, slot) = reading;
            }
    }
    if (!r.AtEnd()) cut.Dates = true;
}

// Text export: a date line, then one line per depth (depth and two or four readings).
void ReadTextExport(GaugeFileContent& s, const QString& text, ReadCut& cut) {
    GaugeSet& g = s.Data;
    const QStringList lines = SplitTextLines(text);
    int j = 0;
    int row = 0;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const int lineNo = int(k) + 1;
        const QStringList items = lines[k].split(u',');
        if (items.size() >= 3) {
            if (j == 0)
                throw GaugeFault{LineFault(lineNo, QStringLiteral("日付の前にデータ行があります")), {}};
            ++row;
            if (row > g.MaxDepth()) {
                cut.Depths = true;
                continue;
            }
            g.Depth(row) = ExportNumber(items, 0, lineNo);
            // Three items carry direction A only, whichever instrument wrote them.
            const int readings = items.size() == 3 ? 2 : 4;
            for (int slot = 0; slot < readings; ++slot)
                g.Reading(j, row, slot) = ExportNumber(items, slot + 1, lineNo);
            g.DepthCount = std::max(g.DepthCount, row);
        } else {
            if (j >= g.MaxFiles()) {
                cut.Dates = true;
                break;
            }
            const std::optional<double> day = ExportDate(items[0]);
            if (!day)
                throw LineFaultQuoting(lineNo, QStringLiteral("日付ではありません"), lines[k]);
            ++j;
            g.Date(j) = *day + 0.5;
            g.DateCount = j;
            row = 0;
        }
    }
}

// Old plain layouts: counts, then per date year, month, day and the readings.
void ReadOldLayout(GaugeFileContent& s, RecordReader& r, const QString& first, bool inclinometer,
                   ReadCut& cut) {
    GaugeSet& g = s.Data;
    int directions = 2;
    int n = 0;
    if (inclinometer) {
        g.BoreholeNo = r.ReadText();
        n = r.ReadInt();
    } else {
        g.BoreholeNo = first;
        n = r.ReadInt();
        directions = r.ReadInt();
    }
    const int kept = KeptDepths(n, g.MaxDepth(), cut);
    for (int i = 1; i <= kept; ++i)
        g.Depth(i) = inclinometer ? float(i) / 2 : float(i);
    g.DrilledLength = inclinometer ? float(n) / 2 + 0.5f : float(n);
    g.DepthCount = kept;
    // Readings of depths beyond the kept ones are read and dropped.
    auto store = [&g, kept](int j, int i, int slot, float value) {
        if (i <= kept) g.Reading(j, i, slot) = value;
    };

    int j = 0;
    while (!r.AtEnd() && j < g.MaxFiles()) {
        const int year = r.ReadInt();
        const int month = r.ReadInt();
        const int day = r.ReadInt();
        const std::optional<double> date = OldLayoutDate(year, month, day);
        if (!date)
            throw LineFaultQuoting(r.LineNumber(), QStringLiteral("日付ではありません"),
                                   QStringLiteral("%1/%2/%3").arg(year).arg(month).arg(day));
        ++j;
        g.Date(j) = *date;
        g.DateCount = j;
        if (inclinometer) {
            for (int i = 1; i <= n; ++i)
                for (int slot = 0; slot < 4; ++slot)
                    store(j, i, slot, r.ReadSingle());
        } else {
            for (int d = 0; d < (directions == 2 ? 2 : 1); ++d)
                for (int i = 1; i <= n; ++i) {
                    store(j, i, 2 * d, r.ReadSingle());
                    store(j, i, 2 * d + 1, r.ReadSingle());
                }
        }
    }
    if (!r.AtEnd()) cut.Dates = true;
}

// Empties and sizes the arrays, then reads the file over the content.
MaybeFileError ReadInto(GaugeFileContent& s, const QString& path, const DataLimits& limits,
                        ReadCut& cut, ContentQuoting quoting) {
    GaugeSet& g = s.Data;
    g.Resize(limits.MaxFiles, limits.MaxDepth);
    g.DepthCount = 0;
    g.DateCount = 0;

    QString text;
    if (MaybeFileError error = ReadBoundedCp932File(path, InputKind::GaugeData, text))
        return error;
    try {
        RecordReader r(text);
        const QString first = r.ReadText();
        switch (GaugeLayoutOf(first)) {
        case GaugeLayout::Version2:
        case GaugeLayout::Version1:
            ReadVersioned(s, r, GaugeLayoutOf(first) == GaugeLayout::Version2,
                          first.startsWith(u"STR"), cut);
            break;
        case GaugeLayout::TextExport:
            ReadTextExport(s, text, cut);
            break;
        case GaugeLayout::OldInclinometer:
            ReadOldLayout(s, r, first, true, cut);
            break;
        case GaugeLayout::OldStrain:
            ReadOldLayout(s, r, first, false, cut);
            break;
        }
    } catch (const RecordFormatError& e) {
        return FileError{path, e.Text(quoting)};
    } catch (const GaugeFault& e) {
        return FileError{path, e.Text(quoting)};
    } catch (const std::exception& e) {
        return FileError{path, QString::fromLocal8Bit(e.what())};
    }
    return std::nullopt;
}

} // namespace

QString NegativeCountFault(const QString& what, int count) {
    return QStringLiteral("%1 %2 が負の値です").arg(what).arg(count);
}

GaugeFileRead ReadGauge(const QString& path, const DataLimits& limits, GaugeFileContent over,
                        ContentQuoting quoting) {
    GaugeFileRead read{std::move(over), std::nullopt, {}};
    read.Error = ReadInto(read.Content, path, limits, read.Cut, quoting);
    return read;
}

bool IsTaggedGaugeFile(const QString& path) {
    const QString first = FirstItemOfFile(path);
    return !first.isEmpty() && GaugeLayoutOf(first) != GaugeLayout::OldStrain;
}
