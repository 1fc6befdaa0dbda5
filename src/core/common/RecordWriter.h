// Writes comma-delimited records the way the readers expect them: quoted
// texts, numbers in the short invariant form, #...# dates, CR LF line ends.
#pragma once

#include "common/FileError.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class RecordWriter {
public:
    void WriteText(QStringView text);
    void WriteNumber(double value); // shortest text that reads back to the same double
    void WriteSingle(float value);  // at most 7 significant digits, the shortest when it fits
    void WriteInt(int value);
    void WriteDate(double serial); // time left out at midnight
    // Ends the current record with CR LF.
    void EndLine();
    // A line written as it stands (no quoting), followed by CR LF.
    void WriteLine(QStringView line);

    const QString& Text() const { return text_; }
    // Encodes to CP932 and saves atomically. Fails, leaving the old file as it
    // was, when a text held a double quote or a character CP932 cannot hold.
    MaybeFileError Save(const QString& path) const;
    // The bytes Save() would write, for a caller that saves several files as
    // one; fails as Save() does (path only names the file in the error).
    MaybeFileError Encoded(const QString& path, QByteArray& bytes) const;

private:
    void Separate();
    MaybeFileError QuoteFault(const QString& path) const;
    QString text_;
    bool lineStarted_ = false;
    QString unsavableText_; // the first text that holds a double quote
};

// A date item as the writer stores it: "#2003-04-01 12:00:00#", "#2003-04-01#"
// at midnight, "#12:00:00#" without a date part, "#1899-12-30#" for 0.
QString DateItemText(double serial);
