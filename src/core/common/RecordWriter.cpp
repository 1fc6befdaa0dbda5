#include "common/RecordWriter.h"

#include "common/Cp932Codec.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/TextFile.h"

void RecordWriter::Separate() {
    if (lineStarted_) text_ += u',';
    lineStarted_ = true;
}

void RecordWriter::WriteText(QStringView text) {
    Separate();
    // Texts are not escaped: a double quote inside one would end it early and
    // shift every later item of the file, so such a text makes Save() fail.
    if (unsavableText_.isNull() && text.contains(u'"')) unsavableText_ = text.toString();
    text_ += u'"';
    text_ += text;
    text_ += u'"';
}

void RecordWriter::WriteNumber(double value) {
    Separate();
    text_ += InvariantNumber(value);
}

void RecordWriter::WriteSingle(float value) {
    Separate();
    text_ += InvariantSingle(value);
}

void RecordWriter::WriteInt(int value) {
    Separate();
    text_ += QString::number(value);
}

void RecordWriter::WriteDate(double serial) {
    Separate();
    text_ += DateItemText(serial);
}

void RecordWriter::EndLine() {
    text_ += QStringLiteral("\r\n");
    lineStarted_ = false;
}

void RecordWriter::WriteLine(QStringView line) {
    if (lineStarted_) EndLine();
    text_ += line;
    EndLine();
}

MaybeFileError RecordWriter::QuoteFault(const QString& path) const {
    if (unsavableText_.isNull()) return std::nullopt;
    return FileError{
        path,
        QStringLiteral("二重引用符 (\") を含む文字列は保存できません: %1").arg(unsavableText_)};
}

MaybeFileError RecordWriter::Save(const QString& path) const {
    if (MaybeFileError fault = QuoteFault(path)) return fault;
    return SaveCp932File(path, text_);
}

MaybeFileError RecordWriter::Encoded(const QString& path, QByteArray& bytes) const {
    if (MaybeFileError fault = QuoteFault(path)) return fault;
    if (const auto error = EncodeCp932(text_, bytes)) return FileError{path, error->Message()};
    return std::nullopt;
}

QString DateItemText(double serial) {
    // Fields come from the day count itself, not from a local QDateTime, so a
    // time that falls into a daylight-saving gap is stored as it was entered.
    const bool hasDate = DateFromSerial(serial) != QDate(1899, 12, 30);
    const QString time = FormatDate(serial, u"hh:nn:ss");
    const bool hasTime = time != QLatin1String("00:00:00");
    QString s = QStringLiteral("#");
    // The empty date (0) keeps its date part so that it reads back as a date.
    if (hasDate || !hasTime) s += FormatDate(serial, u"yyyy-mm-dd");
    if (hasDate && hasTime) s += u' ';
    if (hasTime) s += time;
    s += u'#';
    return s;
}
