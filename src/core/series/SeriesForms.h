// The record forms shared by the series readers and the merge: each parser
// reads one form from a RecordReader (or the text lines) and hands every record
// to a sink, which says whether it wants more.
#pragma once

#include "common/RecordReader.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

struct SeriesSet;

// One record as a form gives it; LineFlag -1 when the form carries none.
struct SeriesRecord {
    double Date = 0;
    float Value = 0;
    int LineFlag = -1;
};

// Returns false when no further record is wanted (the limit is reached).
using SeriesSink = std::function<bool(const SeriesRecord&)>;

// Where the header fields of a form go; null members are read and dropped.
struct SeriesHeaderTarget {
    QString* KindText = nullptr;
    QString* PointName = nullptr;
    std::optional<QString>* RowPointName = nullptr; // the point name again, for a graph row
    float* WellDepth = nullptr;
    float* RefHeight = nullptr;
    float* RefLevel1 = nullptr;
    float* RefLevel2 = nullptr;
    QString* ValueName = nullptr; // TDF line 4
    QString* Unit = nullptr;
    int* Decimals = nullptr;
};

enum class SeriesTextRule {
    Reader,    // four fields: date, time, value, ignored; else date, value
    MergeLevel // WAT/OTH merge: date, time, value
};

// The largest MaxWLdata the readers honour, far above any real series; it
// keeps a corrupt limit from overflowing the buffer size.
inline constexpr int SeriesRecordCeiling = 1 << 24;

// A double stored as a single; magnitudes beyond the single range saturate.
float ToSingle(double value);

// A date text of the text and spreadsheet forms in year/month/day order with an
// optional time; a comma between date and time is taken as a blank.
std::optional<double> SeriesDateFromText(QString text);

// The fields of one text-form line split at the commas; a field that starts
// with a double quote runs to the closing quote (commas inside are kept).
struct SeriesTextField {
    QString Text;
    bool Quoted = false;
};
void SplitSeriesTextLine(QStringView line, std::vector<SeriesTextField>& fields);

// Parsers. Each starts after the first field (the tag or, for the old forms,
// the point name already read). They throw RecordFormatError on a bad field.
void ReadNativeHeader(RecordReader& r, const SeriesHeaderTarget& h, bool otherSeriesLine4);
void ReadNativeRecords(RecordReader& r, int fields, int defaultFlag, const SeriesSink& sink);
void ReadXlsForm(RecordReader& r, const SeriesHeaderTarget& h, const SeriesSink& sink);
void ReadOldLevelForm(RecordReader& r, const SeriesHeaderTarget& h, const SeriesSink& sink);
void ReadOldRainForm(RecordReader& r, const SeriesSink& sink);
// The text form: the lines after the tag line of text. lineFlag is the flag
// every record gets (-1 for none).
void ReadTextForm(const QString& text, SeriesTextRule rule, int lineFlag, const SeriesSink& sink);
