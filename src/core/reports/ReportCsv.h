// The reports as comma-separated text with a header row, for engineers who
// continue in a spreadsheet: the same numbers as the printed pages, without
// the marks and ruling.
#pragma once

#include "reports/AnnualTable.h"
#include "reports/DataList.h"
#include "reports/GaugeTable.h"
#include "reports/RecordList.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct RecordHeading;

QString RecordListCsv(const RecordList& list, const RecordHeading& heading);
QString DataListCsv(const DataListTable& table);
// Every date of the range, each direction the table prints, every depth.
QString GaugeTableCsv(const GaugeTableSource& source, const GaugeTableRange& range);
// The years with data one after the other.
QString AnnualTablesCsv(const AnnualSeries& series, const std::vector<AnnualTable>& years);

// A value text without the extreme mark in front of it.
QString WithoutMark(const QString& text);
// The extreme marks in front of a value text: "▲", "▼", "▲▼" or none.
QString MarkOf(const QString& text);

// How a report's CSV text is stored. Spreadsheets on a Japanese system take
// UTF-8 only after a byte-order mark, so that is the default; some tools want
// plain UTF-8 or the Japanese code page.
enum class CsvEncoding { Utf8WithMark, Utf8, Cp932 };

// The bytes of the text in the encoding; for CP932 a character the code page
// cannot hold fails with a message naming it.
std::optional<QString> CsvBytes(const QString& text, CsvEncoding encoding, QByteArray& bytes);
