/*
 * Reads and writes the three kinds of series file through one reader and one writer chosen by a
 * Which value. ReadSeries resets the result's outcome fields and sizes the set. It then reads the
 * whole file as text, picks the form by its first item and lets a SeriesForms parser push records
 * into a sink. The sink stores them at indices 1..Count and refuses them once the limit is
 * reached. WriteSeries writes either the headerless text exchange form or the native form with its
 * header lines.
 */
#include "series/SeriesFiles.h"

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

SeriesFileRead ReadSeries(const QString& path, const DataLimits& limits, Which which,
                          SeriesFileRead read, ContentQuoting quoting = ContentQuoting::Quoted) {
    // Only the outcome fields are reset; Set and Value keep what the caller's start gave, so
    // header fields a form does not carry survive the read.
    read.Error.reset();
    read.Cut = ReadCut{};
    read.RowPointName.reset();
    read.ValueTextRead = false;
    SeriesSet& set = read.Set;
    // A negative limit reads no record and one above SeriesRecordCeiling is capped; MaxWLdata 5000
    // keeps max at 5000.
    const int max = std::clamp(limits.MaxWLdata, 0, SeriesRecordCeiling);
    // The set grows only when it has fewer than the max + SeriesSlotMargin + 1 slots of indices
    // 0..max + SeriesSlotMargin; a larger set from start keeps its size and its contents past
    // Count.
    if (set.Slots() < max + SeriesSlotMargin + 1) set.Resize(max + SeriesSlotMargin);

    QString text;
    // Count is zeroed only after this succeeds, so on a failed read the set is left exactly as
    // start gave it.
    if (auto error = ReadBoundedCp932File(path, InputKind::SeriesData, text)) {
        read.Error = error;
        return read;
    }

    set.Count = 0;
    // A record offered when the set is full shows that the file holds more.
    bool cut = false;
    // Records fill indices 1..max and index 0 is never written; with max 3 the fourth record sets
    // cut and returns false, which stops the parser.
    const SeriesSink sink = [&set, max, &cut](const SeriesRecord& rec) {
        if (set.Count >= max) {
            cut = true;
            return false;
        }
        const int i = ++set.Count;
        set.Date[i] = rec.Date;
        set.Value[i] = rec.Value;
        // A form without flags gives -1, which leaves the slot's existing flag as start or earlier
        // contents had it.
        if (rec.LineFlag >= 0) set.LineFlag[i] = rec.LineFlag;
        return true;
    };

    SeriesHeaderTarget h;
    h.KindText = &set.KindText;
    h.PointName = &set.PointName;
    // Precipitation has no row point name and no reference fields, so those targets stay null and
    // nothing of them is stored.
    if (which != Which::Rain) {
        h.RowPointName = &read.RowPointName;
        h.WellDepth = &set.WellDepth;
        h.RefHeight = &set.RefHeight;
        h.RefLevel1 = &set.RefLevel1;
        h.RefLevel2 = &set.RefLevel2;
    }
    if (which == Which::Other) {
        h.ValueName = &read.Value.Name;
        h.Unit = &read.Value.Unit;
        h.Decimals = &read.Value.Decimals;
    }

    try {
        RecordReader reader(text);
        const QString tag = reader.ReadText();
        const bool level = which != Which::Rain;
        // WLF002 records carry a third field, the line flag; WLF001 records have two fields and
        // each gets flag 1.
        if (level && (tag == u"WLF002" || tag == u"WLF001")) {
            ReadNativeHeader(reader, h, false);
            ReadNativeRecords(reader, tag == u"WLF002" ? 3 : 2, 1, sink);
        } else if (which == Which::Other && (tag == u"TDF002" || tag == u"TDF001")) {
            ReadNativeHeader(reader, h, true);
            // The decimals index the number formats; a hostile file must not
            // push them past the table.
            read.Value.Decimals = std::clamp(read.Value.Decimals, 0, 8);
            read.ValueTextRead = true;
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
            // The text form is parsed again from the whole text rather than from the reader, and
            // its records get flag 1.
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
            // The fault is dropped, the read counts as cut and the records already stored are
            // kept.
            read.Cut.Records = true;
            return read;
        }
        // Records stored before the fault stay in Set; Cut.Records is true only if the sink had
        // refused a record.
        read.Cut.Records = cut;
        read.Error = FileError{path, e.Text(quoting)};
        return read;
    } catch (const std::exception& e) {
        read.Cut.Records = cut;
        read.Error = FileError{path, QString::fromLocal8Bit(e.what())};
        return read;
    }
    read.Cut.Records = cut;
    return read;
}

} // namespace

SeriesFileRead ReadWaterLevel(const QString& path, const DataLimits& limits, SeriesFileRead start) {
    return ReadSeries(path, limits, Which::Level, std::move(start));
}

SeriesFileRead ReadOtherSeries(const QString& path, const DataLimits& limits,
                               SeriesFileRead start) {
    return ReadSeries(path, limits, Which::Other, std::move(start));
}

SeriesFileRead ReadRain(const QString& path, const DataLimits& limits, SeriesFileRead start) {
    return ReadSeries(path, limits, Which::Rain, std::move(start));
}

SeriesFileRead ReadSeriesOfKind(int kind, const QString& path, const DataLimits& limits,
                                SeriesFileRead start, ContentQuoting quoting) {
    // SeriesRain and SeriesOther choose their own readers; every other kind number is read as
    // water level.
    const Which which = kind == SeriesRain    ? Which::Rain
                        : kind == SeriesOther ? Which::Other
                                              : Which::Level;
    return ReadSeries(path, limits, which, std::move(start), quoting);
}

// The last point anywhere in the path is used, so for "a.TXT/b" the compared part is "TXT/b" and
// the result is false.
bool IsTextFormPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= 0 && path.mid(dot + 1).compare(u"TXT", Qt::CaseInsensitive) == 0;
}

namespace {

MaybeFileError WriteSeries(const QString& path, const SeriesSet& set, const SeriesValueText& value,
                           Which which) {
    // Count is clamped to the slots present, so only indices 1..Slots-1 can be written; a negative
    // Count writes no record.
    const int count = std::clamp(set.Count, 0, std::max(set.Slots() - 1, 0));
    RecordWriter w;
    // The extension alone chooses the form, so any name not ending in TXT gets the native form.
    if (IsTextFormPath(path)) {
        // The exchange form carries no header and writes every record.
        const char16_t* tag = which == Which::Level  ? u"WAT"
                              : which == Which::Rain ? u"RIN"
                                                     : u"OTH";
        // Water level is written to the minute, precipitation as dates only and other series to
        // the second.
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

    // Precipitation has no reference fields and no flag column, so each record is only a date and
    // a value.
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

    // Only the newest native tags are written, so a file read as WLF001 or TDF001 is saved in the
    // three-field form with flags.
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
        w.WriteText(value.Name);
        w.WriteText(value.Unit);
        w.WriteInt(value.Decimals);
        w.EndLine();
    }
    for (int i = 1; i <= count; ++i) {
        w.WriteDate(set.Date[i]);
        w.WriteSingle(set.Value[i]);
        // The flag is written as stored; the reader later turns any non-zero flag into 1.
        w.WriteInt(set.LineFlag[i]);
        w.EndLine();
    }
    return w.Save(path);
}

} // namespace

MaybeFileError WriteWaterLevel(const QString& path, const SeriesSet& set) {
    return WriteSeries(path, set, {}, Which::Level);
}

MaybeFileError WriteOtherSeries(const QString& path, const SeriesSet& set,
                                const SeriesValueText& value) {
    return WriteSeries(path, set, value, Which::Other);
}

MaybeFileError WriteRain(const QString& path, const SeriesSet& set) {
    return WriteSeries(path, set, {}, Which::Rain);
}

MaybeFileError WriteSeriesOfKind(int kind, const QString& path, const SeriesSet& set,
                                 const SeriesValueText& value) {
    const Which which = kind == SeriesRain    ? Which::Rain
                        : kind == SeriesOther ? Which::Other
                                              : Which::Level;
    return WriteSeries(path, set, value, which);
}

// Each product is worked out in double and then saturated to the single range. RefLevel1 2 and
// RefLevel2 -1 turn 3.5 into 6. Index 0 and the slots past Count are left untouched.
void ApplyConversion(SeriesSet& set) {
    const int count = std::clamp(set.Count, 0, std::max(set.Slots() - 1, 0));
    const double a = set.RefLevel1;
    const double b = set.RefLevel2;
    for (int i = 1; i <= count; ++i)
        set.Value[i] = ToSingle(a * set.Value[i] + b);
}
