/*
 * Reads a series file into memory and parses its records into rows that follow the first n rows.
 * The parser is chosen by the first text of the file. A sink lambda takes each record until the
 * clamped limit is reached. A record offered after that sets Cut, and so does a format fault after
 * the limit. Any other fault keeps the rows read so far and records a FileError.
 */
#include "series/MergeSeriesFile.h"

#include "common/RecordReader.h"
#include "common/InputBounds.h"
#include "series/SeriesForms.h"
#include "series/SeriesSet.h"

#include <algorithm>
#include <exception>

SeriesMergeResult MergeSeries(const QString& path, int n, int maxRecords, int seriesKind) {
    SeriesMergeResult result;
    // Both values are clamped, so Total starts inside the limit. For example, maxRecords 5000 with
    // n 6000 gives Total 5000, and the first record offered then sets Cut.
    const int max = std::clamp(maxRecords, 0, SeriesRecordCeiling);
    n = std::clamp(n, 0, max);
    result.Total = n;

    QString text;
    // On a read failure, Rows stay empty and Total keeps n.
    if (auto error = ReadBoundedCp932File(path, InputKind::SeriesData, text)) {
        result.Error = error;
        return result;
    }

    // A record offered when the series is full shows that the file holds more.
    const SeriesSink sink = [&result, max](const SeriesRecord& rec) {
        if (result.Total >= max) {
            result.Cut = true;
            return false;
        }
        result.Rows.push_back({rec.Date, rec.Value, rec.LineFlag});
        ++result.Total;
        return true;
    };

    const SeriesHeaderTarget skip; // the open series keeps its own header
    try {
        RecordReader reader(text);
        const QString tag = reader.ReadText();
        // The TDF tags pass true to the header reader. Tags ending in '2' pass 3 rather than 2 to
        // the record reader.
        if (tag == u"WLF002" || tag == u"WLF001" || tag == u"TDF002" || tag == u"TDF001") {
            ReadNativeHeader(reader, skip, tag.startsWith(u"TDF"));
            ReadNativeRecords(reader, tag.endsWith(u'2') ? 3 : 2, 1, sink);
        } else if (tag == u"RDF001") {
            // The RDF001 header is two texts, which are read and dropped.
            reader.ReadText();
            reader.ReadText();
            ReadNativeRecords(reader, 2, -1, sink);
        } else if (tag == u"XLS") {
            ReadXlsForm(reader, skip, sink);
        } else if (tag == u"WAT" || tag == u"OTH") {
            // Text forms are parsed again from the whole text, not from the reader.
            ReadTextForm(text, SeriesTextRule::MergeLevel, 1, sink);
        } else if (tag == u"RIN") {
            ReadTextForm(text, SeriesTextRule::Reader, -1, sink);
        } else if (seriesKind == SeriesRain) {
            ReadOldRainForm(reader, sink);
        } else {
            ReadOldLevelForm(reader, skip, sink);
        }
    } catch (const RecordFormatError& e) {
        // Past the limit a fault only shows that the file holds more.
        if (result.Total >= max)
            result.Cut = true;
        else
            result.Error = FileError{path, e.Text()};
    } catch (const std::exception& e) {
        // Rows taken before the exception are kept, and the message is read in the local 8-bit
        // encoding.
        result.Error = FileError{path, QString::fromLocal8Bit(e.what())};
    }
    return result;
}
