#include "series/SeriesFiles.h"

#include "state/CommonState.h"
#include "common/Dates.h"
#include "common/InputBounds.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/TextFile.h"
#include "series/SeriesForms.h"

#include <algorithm>
#include <exception>

namespace {

enum class Which { Level, Other, Rain };

QString* RowPoint(CommonState& state, int r) {
    return r >= 0 && r < static_cast<int>(state.RowPointName.size()) ? &state.RowPointName[r]
                                                                     : nullptr;
}

MaybeFileError ReadSeries(CommonState& state, const QString& path, int r, Which which,
                          ReadCut* cutOut) {
    if (cutOut) *cutOut = ReadCut{};
    state.ErrorFileName = path;
    SeriesSet& set = which == Which::Rain ? state.Series.RainSet : state.Series.LevelSet;
    const int max = std::clamp(state.MaxWLdata, 0, SeriesRecordCeiling);
    if (set.Slots() < max + CommonState::SeriesBufferMargin + 1)
        set.Resize(max + CommonState::SeriesBufferMargin);

    QString text;
    if (auto error = ReadBoundedCp932File(path, InputKind::SeriesData, text)) return error;

    set.Count = 0;
    // A record offered when the set is full shows that the file holds more.
    bool cut = false;
    const SeriesSink sink = [&set, max, &cut](const SeriesRecord& rec) {
        if (set.Count >= max) {
            cut = true;
            return false;
        }
        const int i = ++set.Count;
        set.Date[i] = rec.Date;
        set.Value[i] = rec.Value;
        if (rec.LineFlag >= 0) set.LineFlag[i] = rec.LineFlag;
        return true;
    };
    const auto reportCut = [&] {
        if (cutOut) cutOut->Records = cut;
    };

    SeriesHeaderTarget h;
    h.KindText = &set.KindText;
    h.PointName = &set.PointName;
    h.RowPointName = which == Which::Rain ? nullptr : RowPoint(state, r);
    if (which != Which::Rain) {
        h.WellDepth = &set.WellDepth;
        h.RefHeight = &set.RefHeight;
        h.RefLevel1 = &set.RefLevel1;
        h.RefLevel2 = &set.RefLevel2;
    }
    if (which == Which::Other) {
        h.ValueName = &state.SeriesValueName[SeriesOther];
        h.Unit = &state.SeriesUnit[SeriesOther];
        h.Decimals = &state.SeriesDecimals[SeriesOther];
    }

    try {
        RecordReader reader(text);
        const QString tag = reader.ReadText();
        const bool level = which != Which::Rain;
        if (level && (tag == u"WLF002" || tag == u"WLF001")) {
            ReadNativeHeader(reader, h, false);
            ReadNativeRecords(reader, tag == u"WLF002" ? 3 : 2, 1, sink);
        } else if (which == Which::Other && (tag == u"TDF002" || tag == u"TDF001")) {
            ReadNativeHeader(reader, h, true);
            // The decimals index the number formats; a hostile file must not
            // push them past the table.
            int& decimals = state.SeriesDecimals[SeriesOther];
            decimals = std::clamp(decimals, 0, 8);
            state.SeriesFormat[SeriesOther] = state.Styles.NumberFormats[decimals];
            ReadNativeRecords(reader, tag == u"TDF002" ? 3 : 2, 1, sink);
        } else if (which == Which::Rain && tag == u"RDF001") {
            set.KindText = reader.ReadText();
            set.PointName = reader.ReadText();
            ReadNativeRecords(reader, 2, -1, sink);
        } else if (tag == u"XLS") {
            ReadXlsForm(reader, h, sink);
        } else if ((which == Which::Level && tag == u"WAT") ||
                   (which == Which::Other && tag == u"OTH") ||
                   (which == Which::Rain && tag == u"RIN")) {
            ReadTextForm(text, SeriesTextRule::Reader, 1, sink);
        } else if (which == Which::Rain) {
            set.PointName = tag;
            ReadOldRainForm(reader, sink);
        } else {
            set.PointName = tag;
            if (h.RowPointName) *h.RowPointName = tag;
            ReadOldLevelForm(reader, h, sink);
        }
    } catch (const RecordFormatError& e) {
        // Reading stops at the limit: a fault in what follows the records
        // taken only shows that the file holds more.
        if (set.Count >= max && max > 0) {
            cut = true;
            reportCut();
            return std::nullopt;
        }
        reportCut();
        return FileError{path, e.Text()};
    } catch (const std::exception& e) {
        reportCut();
        return FileError{path, QString::fromLocal8Bit(e.what())};
    }
    reportCut();
    return std::nullopt;
}

} // namespace

MaybeFileError ReadWaterLevelFile(CommonState& state, const QString& path, int r) {
    return ReadSeries(state, path, r, Which::Level, nullptr);
}

MaybeFileError ReadOtherSeriesFile(CommonState& state, const QString& path, int r) {
    return ReadSeries(state, path, r, Which::Other, nullptr);
}

MaybeFileError ReadRainFile(CommonState& state, const QString& path) {
    return ReadSeries(state, path, 0, Which::Rain, nullptr);
}

MaybeFileError ReadWaterLevelFile(CommonState& state, const QString& path, int r, ReadCut* cut) {
    return ReadSeries(state, path, r, Which::Level, cut);
}

MaybeFileError ReadOtherSeriesFile(CommonState& state, const QString& path, int r, ReadCut* cut) {
    return ReadSeries(state, path, r, Which::Other, cut);
}

MaybeFileError ReadRainFile(CommonState& state, const QString& path, ReadCut* cut) {
    return ReadSeries(state, path, 0, Which::Rain, cut);
}

bool IsTextFormPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= 0 && path.mid(dot + 1).compare(u"TXT", Qt::CaseInsensitive) == 0;
}

namespace {

MaybeFileError WriteSeries(CommonState& state, const QString& path, Which which) {
    state.ErrorFileName = path;
    const SeriesSet& set = which == Which::Rain ? state.Series.RainSet : state.Series.LevelSet;
    const int count = std::clamp(set.Count, 0, std::max(set.Slots() - 1, 0));
    RecordWriter w;
    if (IsTextFormPath(path)) {
        // The exchange form carries no header and writes every record.
        const char16_t* tag = which == Which::Level  ? u"WAT"
                              : which == Which::Rain ? u"RIN"
                                                     : u"OTH";
        const QString mask = which == Which::Level  ? QStringLiteral("yyyy/mm/dd , hh:nn")
                             : which == Which::Rain ? QStringLiteral("yyyy/mm/dd")
                                                    : QStringLiteral("yyyy/mm/dd , hh:nn:ss");
        w.WriteLine(QStringView(tag));
        for (int i = 1; i <= count; ++i) {
            w.WriteText(FormatDate(set.Date[i], mask));
            w.WriteSingle(set.Value[i]);
            w.EndLine();
        }
        return w.Save(path);
    }

    if (which == Which::Rain) {
        w.WriteText(u"RDF001");
        w.WriteText(set.KindText);
        w.WriteText(set.PointName);
        w.EndLine();
        // A day without a record reads as no rain, so zeros are left out.
        for (int i = 1; i <= count; ++i) {
            if (set.Value[i] == 0) continue;
            w.WriteDate(set.Date[i]);
            w.WriteSingle(set.Value[i]);
            w.EndLine();
        }
        return w.Save(path);
    }

    w.WriteText(which == Which::Level ? u"WLF002" : u"TDF002");
    w.WriteText(set.KindText);
    w.WriteText(set.PointName);
    w.EndLine();
    w.WriteSingle(set.WellDepth);
    w.WriteSingle(set.RefHeight);
    w.EndLine();
    w.WriteSingle(set.RefLevel1);
    w.WriteSingle(set.RefLevel2);
    w.EndLine();
    if (which == Which::Other) {
        w.WriteText(state.SeriesValueName[SeriesOther]);
        w.WriteText(state.SeriesUnit[SeriesOther]);
        w.WriteInt(state.SeriesDecimals[SeriesOther]);
        w.EndLine();
    }
    for (int i = 1; i <= count; ++i) {
        w.WriteDate(set.Date[i]);
        w.WriteSingle(set.Value[i]);
        w.WriteInt(set.LineFlag[i]);
        w.EndLine();
    }
    return w.Save(path);
}

} // namespace

MaybeFileError WriteWaterLevelFile(CommonState& state, const QString& path) {
    return WriteSeries(state, path, Which::Level);
}

MaybeFileError WriteOtherSeriesFile(CommonState& state, const QString& path) {
    return WriteSeries(state, path, Which::Other);
}

MaybeFileError WriteRainFile(CommonState& state, const QString& path) {
    return WriteSeries(state, path, Which::Rain);
}

void ApplyConversion(SeriesSet& set) {
    const int count = std::clamp(set.Count, 0, std::max(set.Slots() - 1, 0));
    const double a = set.RefLevel1;
    const double b = set.RefLevel2;
    for (int i = 1; i <= count; ++i)
        set.Value[i] = ToSingle(a * set.Value[i] + b);
}

void ApplyConversion(CommonState& state) {
    ApplyConversion(state.Series.LevelSet);
}
