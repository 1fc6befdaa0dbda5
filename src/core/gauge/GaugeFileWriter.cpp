#include "gauge/GaugeFileWriter.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/RecordWriter.h"
#include "gauge/GaugeFileFormat.h"

#include <QDate>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

// Quotes are not escaped in gauge files: a text holding one would cut the
// record short on reading, so such a text stops the save.
std::optional<QString> QuotedTextFault(const GaugeFileView& s) {
    const GaugeSet& g = s.Data;
    const GaugePlotSettings& p = s.Plot;
    const std::pair<const QString*, const char*> texts[] = {
        {&g.SurveyName, "調査名"},
        {&g.BoreholeNo, "番号"},
        {&s.WaterLevelFile, "水位ファイル"},
        {&p.RainFile, "雨量ファイル"},
        {&p.SeriesSettingsFile, "時系列作図ファイル"},
        {&p.StratumFile, "地層区分ファイル"},
        {&p.DepthScaleText, "縮尺"},
        {&p.FigureName, "図名"},
        {&g.Memo, "メモ"},
        {&p.EmphasisDepths[0], "強調深度"},
        {&p.EmphasisDepths[1], "強調深度"},
    };
    for (const auto& [text, name] : texts)
        if (text->contains(u'"'))
            return QString::fromUtf8(name) + QStringLiteral("に「\"」は使えません");
    for (int row = 0; row < 6; ++row)
        if (s.RowStyles[std::size_t(row)].Mark.contains(u'"'))
            return QStringLiteral("マークに「\"」は使えません");
    return std::nullopt;
}

// The stored text of a single, as RecordWriter::WriteSingle writes it. Readings
// repeat a small set of values, so their texts are kept: formatting every one
// of 400 000 readings afresh is most of the cost of saving a full data set.
class SingleTexts {
public:
    const QString& operator()(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        if (const auto found = texts_.find(bits); found != texts_.end()) return found->second;
        if (texts_.size() >= Capacity) texts_.clear();
        return texts_.emplace(bits, InvariantSingle(value)).first->second;
    }

private:
    static constexpr std::size_t Capacity = 1 << 16;
    std::unordered_map<std::uint32_t, QString> texts_;
};

void WriteVersion2(const GaugeFileView& s, RecordWriter& w, bool strain, int n, int m) {
    const GaugeSet& g = s.Data;
    const GaugePlotSettings& p = s.Plot;
    w.WriteText(strain ? u"STR002" : u"TIL002");
    w.WriteText(g.SurveyName);
    w.WriteText(g.BoreholeNo);
    w.WriteSingle(g.DrilledLength);
    w.WriteSingle(g.GroundHeight);
    w.WriteInt(n);
    w.WriteInt(m);
    w.WriteSingle(strain ? s.StrCoefficent : s.TiltCoefficent);
    w.EndLine();

    w.WriteText(s.WaterLevelFile);
    w.WriteText(p.RainFile);
    w.WriteInt(p.RainDraw);
    w.WriteText(p.SeriesSettingsFile);
    w.WriteInt(s.RowStyles[SeriesPanelRow].Draw);
    w.WriteText(p.StratumFile);
    w.WriteInt(p.StratumDraw);
    w.EndLine();

    for (int k = 0; k < 3; ++k)
        w.WriteInt(p.DateNo[std::size_t(k)]);
    w.WriteSingle(p.DepthTop);
    w.WriteSingle(p.DepthBottom);
    w.WriteDate(p.FrameStart);
    w.WriteDate(p.FrameEnd);
    w.WriteInt(p.EveryNth);
    w.EndLine();

    w.WriteText(p.DepthScaleText);
    w.WriteSingle(p.ChangePer10mm);
    w.WriteSingle(p.MmPerDay);
    w.WriteInt(p.LeftMargin);
    w.WriteInt(p.BottomMargin);
    w.EndLine();

    for (int k = 0; k < 3; ++k)
        w.WriteInt(p.DepthTicks[std::size_t(k)]);
    w.EndLine();

    w.WriteText(p.FigureName);
    w.WriteInt(p.FigureNameAbove);
    w.WriteText(g.Memo);
    w.EndLine();

    for (int row = 0; row < 6; ++row) {
        const RowStyle& style = s.RowStyles[std::size_t(row)];
        w.WriteInt(style.LineStyle);
        w.WriteInt(style.ColorIndex);
        w.WriteInt(style.Width);
        w.WriteText(style.Mark);
        w.WriteSingle(style.MarkSize);
        w.WriteInt(style.Draw);
        w.EndLine();
    }
    w.WriteText(p.EmphasisDepths[0]);
    w.WriteText(p.EmphasisDepths[1]);
    w.EndLine();

    for (int i = 1; i <= n; ++i) {
        w.WriteSingle(g.Depth(i));
        w.EndLine();
    }
    SingleTexts text;
    QString line;
    for (int j = 1; j <= m; ++j) {
        w.WriteDate(g.Date(j));
        w.WriteSingle(g.Correction(j, 0));
        w.WriteSingle(g.Correction(j, 1));
        w.WriteInt(g.DrawFlag(j));
        w.EndLine();
        // The reading lines hold numbers only, so they are written as whole lines.
        for (int i = 1; i <= n; ++i) {
            const float* r = &g.R[g.RIndex(j, i, 0)];
            line = text(r[0]);
            for (int slot = 1; slot < GaugeSet::ReadingSlots; ++slot) {
                line += u',';
                line += text(r[slot]);
            }
            w.WriteLine(line);
        }
    }
}

// The external graph program's form: a date line " yyyy/ m/ d" and per depth
// the depth and two or (when direction B is drawn) four readings.
void WriteTextExport(const GaugeFileView& s, RecordWriter& w, Job job, int n, int m) {
    const GaugeSet& g = s.Data;
    const bool bothDirections = s.RowStyles[1].Draw == 1;
    w.WriteLine(job == Job::Inclinometer ? u"ICL" : u"DST");
    for (int j = 1; j <= m; ++j) {
        const QDate day = DateFromSerial(g.Date(j));
        w.WriteLine(QStringLiteral(" %1/ %2/ %3").arg(day.year()).arg(day.month()).arg(day.day()));
        for (int i = 1; i <= n; ++i) {
            QString line = InvariantSingle(g.Depth(i));
            for (int slot = 0; slot < (bothDirections ? 4 : 2); ++slot)
                line += u',' + InvariantSingle(g.Reading(j, i, slot));
            w.WriteLine(line);
        }
    }
}

} // namespace

namespace {

// The records of the file in the form the path's extension asks for.
MaybeFileError GaugeRecords(const QString& path, const GaugeFileView& s, Job job, RecordWriter& w) {
    const QString ext = UpperExtension(path);
    if (ext != u"STE" && ext != u"TLE" && ext != u"TXT")
        return FileError{
            path, QStringLiteral("拡張子が STE、TLE、TXT のいずれでもないため保存できません")};
    const GaugeSet& g = s.Data;
    const int n = std::clamp(g.DepthCount, 0, std::max(0, g.MaxDepth()));
    const int m = std::clamp(g.DateCount, 0, std::max(0, g.MaxFiles()));

    if (ext == u"TXT") {
        WriteTextExport(s, w, job, n, m);
    } else {
        if (std::optional<QString> fault = QuotedTextFault(s)) return FileError{path, *fault};
        WriteVersion2(s, w, ext == u"STE", n, m);
    }
    return std::nullopt;
}

} // namespace

MaybeFileError WriteGauge(const QString& path, const GaugeFileView& s, Job job) {
    RecordWriter w;
    if (MaybeFileError error = GaugeRecords(path, s, job, w)) return error;
    return w.Save(path);
}

MaybeFileError GaugeFileBytes(const QString& path, const GaugeFileView& s, Job job,
                              QByteArray& bytes) {
    RecordWriter w;
    if (MaybeFileError error = GaugeRecords(path, s, job, w)) return error;
    return w.Encoded(path, bytes);
}
