/*
 * Parses the record forms of series files and the lines of the text exchange form. Each parser
 * reads its header into whichever SeriesHeaderTarget fields are non-null. It builds one
 * SeriesRecord per record and calls the sink until the sink returns false or the input ends. A bad
 * field throws RecordFormatError carrying the line and item. ToSingle and SeriesDateFromText are
 * the value and date conversions the parsers share.
 */
#include "series/SeriesForms.h"

#include "common/Dates.h"
#include "common/Numbers.h"

#include <QDate>
#include <cmath>
#include <limits>

// Saturates instead of overflowing to infinity: 1e40 gives the float maximum, -1e40 the lowest
// float, and infinities saturate too. NaN passes both tests and is cast as it is.
float ToSingle(double value) {
    constexpr double top = std::numeric_limits<float>::max();
    if (value > top) return std::numeric_limits<float>::max();
    if (value < -top) return std::numeric_limits<float>::lowest();
    return static_cast<float>(value);
}

std::optional<double> SeriesDateFromText(QString text) {
    // The program's own text export writes "yyyy/mm/dd , hh:nn": the comma
    // separates date and time like a blank.
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    // simplified also trims the text and folds runs of blanks, so "2020/1/2 , 10:00" becomes
    // "2020/1/2 10:00".
    text = text.simplified();
    if (text.isEmpty()) return std::nullopt;
    return ParseDateText(text);
}

// An unquoted field ends at the next comma and is trimmed. An empty line gives one empty field,
// and a trailing comma adds an empty last field, so the result always has at least one field.
void SplitSeriesTextLine(QStringView line, std::vector<SeriesTextField>& fields) {
    fields.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        SeriesTextField field;
        while (i < n && (line[i] == u' ' || line[i] == u'\t'))
            ++i;
        if (i < n && line[i] == u'"') {
            // An unclosed quote runs to the end of the line.
            const qsizetype close = line.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            field.Text = line.mid(i + 1, end - i - 1).toString();
            field.Quoted = true;
            i = close < 0 ? n : close + 1;
            // Anything between the closing quote and the next comma is dropped.
            const qsizetype comma = line.indexOf(u',', i);
            i = comma < 0 ? n : comma;
        } else {
            const qsizetype comma = line.indexOf(u',', i);
            const qsizetype end = comma < 0 ? n : comma;
            field.Text = line.mid(i, end - i).trimmed().toString();
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= n) break;
        ++i; // past the comma
    }
}

namespace {

// item is the position the error reports; the text itself is quoted in the error as well.
double DateOrFail(const QString& text, int line, int item) {
    const auto date = SeriesDateFromText(text);
    if (!date) throw RecordFormatError(line, item, QStringLiteral("日付ではありません"), text);
    return *date;
}

// Overloads that write only through a non-null target, so a header field whose target is null is
// read and then dropped.
void Set(QString* target, const QString& value) {
    if (target) *target = value;
}
void Set(std::optional<QString>* target, const QString& value) {
    if (target) *target = value;
}
void Set(float* target, float value) {
    if (target) *target = value;
}

} // namespace

void ReadNativeHeader(RecordReader& r, const SeriesHeaderTarget& h, bool otherSeriesLine4) {
    Set(h.KindText, r.ReadText());
    const QString point = r.ReadText();
    Set(h.PointName, point);
    Set(h.RowPointName, point);
    Set(h.WellDepth, r.ReadSingle());
    Set(h.RefHeight, r.ReadSingle());
    Set(h.RefLevel1, r.ReadSingle());
    Set(h.RefLevel2, r.ReadSingle());
    if (!otherSeriesLine4) return;
    Set(h.ValueName, r.ReadText());
    Set(h.Unit, r.ReadText());
    const int decimals = r.ReadInt();
    if (h.Decimals) *h.Decimals = decimals;
}

void ReadNativeRecords(RecordReader& r, int fields, int defaultFlag, const SeriesSink& sink) {
    while (!r.AtEnd()) {
        SeriesRecord rec;
        rec.Date = r.ReadDate();
        rec.Value = r.ReadSingle();
        // Any non-zero flag is stored as 1, so a three-field record's flag is always 0 or 1.
        rec.LineFlag = fields >= 3 ? (r.ReadInt() != 0 ? 1 : 0) : defaultFlag;
        if (!sink(rec)) return;
    }
}

// The point name comes first, then each record's date as text, which errors report as item 1, and
// its value; every record gets flag 1.
void ReadXlsForm(RecordReader& r, const SeriesHeaderTarget& h, const SeriesSink& sink) {
    const QString point = r.ReadText();
    Set(h.PointName, point);
    Set(h.RowPointName, point);
    while (!r.AtEnd()) {
        SeriesRecord rec;
        const QString text = r.ReadText();
        rec.Date = DateOrFail(text, r.LineNumber(), 1);
        rec.Value = r.ReadSingle();
        rec.LineFlag = 1;
        if (!sink(rec)) return;
    }
}

void ReadOldLevelForm(RecordReader& r, const SeriesHeaderTarget& h, const SeriesSink& sink) {
    r.ReadText(); // a field the old form carries but nobody uses
    Set(h.WellDepth, r.ReadSingle());
    Set(h.RefHeight, r.ReadSingle());
    // Each record holds year, month and day as three text fields, then a value.
    while (!r.AtEnd()) {
        const QString year = r.ReadText();
        const QString month = r.ReadText();
        const QString day = r.ReadText();
        SeriesRecord rec;
        rec.Value = r.ReadSingle();
        // A record without a valid date is kept but gets neither date nor flag.
        const auto date = ParseDateText(year + u'/' + month + u'/' + day);
        if (date && std::isfinite(*date)) {
            // floor drops any time part, so the record keeps the day alone.
            rec.Date = std::floor(*date);
            rec.LineFlag = 1;
        }
        if (!sink(rec)) return;
    }
}

void ReadOldRainForm(RecordReader& r, const SeriesSink& sink) {
    // The form is a year followed by 12 × 31 values read in order, the slots of days a month lacks
    // included; the value for 30 February is read and then discarded.
    const int year = r.ReadInt();
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const float value = r.ReadSingle();
            // Zero values are skipped like days without a record, and the records keep flag -1.
            if (value == 0 || !QDate::isValid(year, month, day)) continue;
            SeriesRecord rec;
            rec.Date = SerialFromParts(year, month, day);
            rec.Value = value;
            if (!sink(rec)) return;
        }
    }
}

void ReadTextForm(const QString& text, SeriesTextRule rule, int lineFlag, const SeriesSink& sink) {
    std::vector<SeriesTextField> fields;
    qsizetype pos = text.indexOf(u'\n');
    pos = pos < 0 ? text.size() : pos + 1; // the tag line
    int lineNo = 1;
    while (pos < text.size()) {
        ++lineNo;
        qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0) end = text.size();
        QStringView line = QStringView(text).mid(pos, end - pos);
        pos = end + 1;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        // A line longer than MaxItemLength fails as a whole, before it is split.
        if (line.size() > MaxItemLength) throw RecordFormatError(lineNo, 1, TooLongItemText());
        SplitSeriesTextLine(line, fields);

        QString dateText;
        const SeriesTextField* valueField = nullptr;
        int valueItem = 2;
        // fields always holds at least one field. A line such as "2020/01/02 , 10:00",1.5 has a
        // quoted first field with a comma and is read as date-time plus value.
        const bool ownExport = fields[0].Quoted && fields[0].Text.contains(u',');
        if (ownExport) {
            // The program's own export: one quoted "date , time" and the value.
            dateText = fields[0].Text;
            valueField = fields.size() > 1 ? &fields[1] : nullptr;
        } else if (rule == SeriesTextRule::MergeLevel || fields.size() == 4) {
            // The error names the first missing item: with two fields, item 3.
            if (fields.size() < 3)
                throw RecordFormatError(lineNo, static_cast<int>(fields.size()) + 1,
                                        QStringLiteral("項目がありません"));
            dateText = fields[0].Text + u' ' + fields[1].Text;
            valueField = &fields[2];
            valueItem = 3;
        } else {
            dateText = fields[0].Text;
            valueField = fields.size() > 1 ? &fields[1] : nullptr;
        }
        if (!valueField)
            throw RecordFormatError(lineNo, valueItem, QStringLiteral("値がありません"));
        SeriesRecord rec;
        rec.Date = DateOrFail(dateText, lineNo, 1);
        // The value text is converted by ValueOf and then saturated to the single range.
        rec.Value = ToSingle(ValueOf(valueField->Text));
        rec.LineFlag = lineFlag;
        if (!sink(rec)) return;
    }
}
