/*
 * Splits a comma-delimited text into items on demand and converts each one to text, a number, a
 * 16-bit integer or a date. When an item cannot be read, it throws RecordFormatError with the
 * item's line and index. NextItem is the one scanner behind every item read: it skips to the item
 * with SkipToItem, reads a quoted, #-delimited or bare item as a view into text_, then consumes
 * the delimiter and moves pos_, line_ and atLineStart_. Before each item it sets itemLine_ and
 * itemIndex_, and Fail reports those. ReadLine skips item parsing and takes the raw rest of a
 * line.
 */
#include "common/RecordReader.h"

#include "common/Dates.h"
#include "common/Numbers.h"

#include <cmath>

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}
bool IsLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}

QString Message(int line, int item, const QString& reason) {
    return QStringLiteral("%1 行目の %2 番目の項目: %3").arg(line).arg(item).arg(reason);
}

} // namespace

// Items over 40 characters keep their first 40 and gain an ellipsis, so a 100-character item is
// shown as 41 characters.
QString ShownItemText(QStringView text) {
    constexpr qsizetype kMax = 40;
    return text.size() > kMax ? text.left(kMax).toString() + u'…' : text.toString();
}

// Trailing CR and LF are passed over only to find the mark; truncating just before the 0x1A also
// drops them. "a,b\x1A\r\n" becomes "a,b", while "a\x1A,b" is left as it is.
void DropEndOfFileMark(QString& text) {
    qsizetype end = text.size();
    while (end > 0 && IsLineEnd(text[end - 1].unicode()))
        --end;
    if (end > 0 && text[end - 1] == QChar(0x1A)) text.truncate(end - 1);
}

QString TooLongItemText() {
    return QStringLiteral("項目が長すぎます (%1 文字を超えています)").arg(MaxItemLength);
}

// When quoted is empty, both forms are the same message; otherwise only quotedMessage_ gets ": "
// and the shortened text after the reason.
RecordFormatError::RecordFormatError(int line, int item, const QString& reason, QStringView quoted)
    : std::runtime_error(Message(line, item, reason).toStdString()), line_(line), item_(item),
      quotedMessage_(
          quoted.isEmpty()
              ? Message(line, item, reason)
              : Message(line, item, reason + QStringLiteral(": ") + ShownItemText(quoted))) {}

QString RecordFormatError::Text(ContentQuoting quoting) const {
    return quoting == ContentQuoting::Quoted ? quotedMessage_ : QString::fromUtf8(what());
}

RecordReader::RecordReader(QString text) : text_(std::move(text)) {}

// Where the next item starts: blanks are skipped, and so are line ends when
// the reader stands at the start of a line (blank lines carry no item). Right
// after a comma a line end closes an empty item instead.
qsizetype RecordReader::SkipToItem(qsizetype pos, int& line) const {
    // Reading the QString storage as char16_t lets the scan compare UTF-16 units with char16_t
    // literals directly.
    const char16_t* s = reinterpret_cast<const char16_t*>(text_.constData());
    const qsizetype n = text_.size();
    while (pos < n) {
        const char16_t c = s[pos];
        if (IsBlank(c))
            ++pos;
        else if (IsLineEnd(c) && atLineStart_) {
            pos += (c == u'\r' && pos + 1 < n && s[pos + 1] == u'\n') ? 2 : 1;
            ++line;
        } else
            break;
    }
    return pos;
}

// Scans a copy of the position only, so it can be asked before every read without moving the
// reader.
bool RecordReader::AtEnd() const {
    const char16_t* s = reinterpret_cast<const char16_t*>(text_.constData());
    for (qsizetype p = pos_; p < text_.size(); ++p)
        if (!IsBlank(s[p]) && !IsLineEnd(s[p])) return false;
    return true;
}

int RecordReader::LineNumber() const {
    int line = line_;
    // line is a copy, so blank lines ahead are counted without consuming them.
    SkipToItem(pos_, line);
    return line;
}

RecordReader::Item RecordReader::NextItem() {
    const char16_t* s = reinterpret_cast<const char16_t*>(text_.constData());
    const qsizetype n = text_.size();
    int line = line_;
    qsizetype pos = SkipToItem(pos_, line);
    // Items are counted within their record, which a line end closes.
    itemIndex_ = atLineStart_ ? 1 : itemIndex_ + 1;
    // Taken after blank lines are skipped, so errors name the line where the item itself starts.
    itemLine_ = line;
    if (pos >= n) {
        // The reader is left at the end before throwing, so it stands past everything it scanned.
        pos_ = pos;
        line_ = line;
        Fail(QStringLiteral("ファイルの終わりを越えて読もうとしました"));
    }

    Item item;
    if (pos < n && (s[pos] == u'"' || s[pos] == u'#')) {
        const char16_t close = s[pos];
        item.quoted = close == u'"';
        item.hashed = close == u'#';
        const qsizetype start = ++pos;
        // A quoted text runs to its closing quote, line breaks included; a
        // date between # signs stays on its line.
        while (pos < n && s[pos] != close) {
            if (IsLineEnd(s[pos])) {
                // A line end inside #...# stops the scan short of a closing sign, and the check
                // below then fails with the # message.
                if (item.hashed) break;
                // One line per LF and per CR not followed by LF, so CR LF, a lone CR and a lone LF
                // each count once.
                if (s[pos] == u'\n' || !(pos + 1 < n && s[pos + 1] == u'\n')) ++line;
            }
            ++pos;
        }
        if (pos >= n || s[pos] != close) {
            pos_ = pos;
            line_ = line;
            Fail(item.quoted ? QStringLiteral("閉じる \" がないままファイルが終わっています")
                             : QStringLiteral("閉じる # がありません"));
        }
        // The view points into text_ and stays valid only while the reader and its text live.
        item.text = QStringView(text_).mid(start, pos - start);
        ++pos;
        // Whatever stands between the closing sign and the delimiter is dropped.
        while (pos < n && s[pos] != u',' && !IsLineEnd(s[pos]))
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < n && s[pos] != u',' && !IsLineEnd(s[pos]))
            ++pos;
        qsizetype end = pos;
        // Only trailing blanks need trimming; SkipToItem already passed the leading ones.
        while (end > start && IsBlank(s[end - 1]))
            --end;
        item.text = QStringView(text_).mid(start, end - start);
    }
    // A quoted item is measured without its quotes, and a bare item after trimming.
    if (item.text.size() > MaxItemLength) {
        pos_ = pos;
        line_ = line;
        Fail(TooLongItemText());
    }
    // The delimiter: a comma continues the line, a line end closes it.
    if (pos < n && s[pos] == u',') {
        ++pos;
        atLineStart_ = false;
    } else if (pos < n) {
        pos += (s[pos] == u'\r' && pos + 1 < n && s[pos + 1] == u'\n') ? 2 : 1;
        ++line;
        atLineStart_ = true;
    } else {
        // The end of the text closes the record as a line end would, so a later read restarts the
        // item count at 1.
        atLineStart_ = true;
    }
    pos_ = pos;
    line_ = line;
    return item;
}

void RecordReader::Fail(const QString& reason, QStringView quoted) const {
    throw RecordFormatError(itemLine_, itemIndex_, reason, quoted);
}

QString RecordReader::ReadText() {
    return NextItem().text.toString();
}

double RecordReader::ReadNumber() {
    const Item item = NextItem();
    if (item.text.isEmpty()) return 0;
    if (item.hashed) return HashedValue(item.text);
    if (const auto value = ParseNumber(item.text)) return *value;
    Fail(QStringLiteral("数値にできません"), item.text);
}

float RecordReader::ReadSingle() {
    const Item item = NextItem();
    if (item.text.isEmpty()) return 0;
    if (item.hashed) return float(HashedValue(item.text));
    if (const auto value = ParseSingle(item.text)) return *value;
    // When ParseSingle fails but ParseNumber succeeds, the item is reported as beyond single
    // precision rather than as not a number.
    if (ParseNumber(item.text)) Fail(QStringLiteral("単精度の範囲を超えています"), item.text);
    Fail(QStringLiteral("数値にできません"), item.text);
}

int RecordReader::ReadInt() {
    const Item item = NextItem();
    if (item.text.isEmpty()) return 0;
    double value = 0;
    if (item.hashed)
        value = HashedValue(item.text);
    else if (const auto parsed = ParseNumber(item.text))
        value = *parsed;
    else
        Fail(QStringLiteral("数値にできません"), item.text);
    // For example, 2.5 rounds to 2 and 3.5 to 4, while 32767.5 rounds to 32768 and is refused.
    const double rounded = RoundHalfEven(value);
    if (rounded < -32768 || rounded > 32767)
        Fail(QStringLiteral("整数の範囲を超えています"), item.text);
    return int(rounded);
}

double RecordReader::ReadDate() {
    const Item item = NextItem();
    if (item.text.isEmpty()) return 0;
    // Quoted, bare and #-delimited items all reach ParseDateText as their inner text.
    if (const auto serial = ParseDateText(item.text)) return *serial;
    Fail(QStringLiteral("日付にできません"), item.text);
}

// The value of a #...# item read into a number: a date gives its day count,
// the words of the truth values give -1 and 0.
double RecordReader::HashedValue(QStringView text) const {
    if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0) return -1;
    if (text.compare(u"FALSE", Qt::CaseInsensitive) == 0) return 0;
    if (const auto serial = ParseDateText(text)) return *serial;
    // The message shows the item with its # signs put back, as it stood in the file.
    Fail(QStringLiteral("数値にできません"), QString(u'#' + text.toString() + u'#'));
}

// Starts at pos_ without skipping blanks or blank lines, so after an item ended by a comma it
// returns the rest of that line. It then sets atLineStart_, so the next item read begins a record
// at item 1.
QString RecordReader::ReadLine() {
    const char16_t* s = reinterpret_cast<const char16_t*>(text_.constData());
    const qsizetype n = text_.size();
    if (pos_ >= n) {
        itemLine_ = line_;
        itemIndex_ = 1;
        Fail(QStringLiteral("ファイルの終わりを越えて読もうとしました"));
    }
    qsizetype pos = pos_;
    while (pos < n && !IsLineEnd(s[pos]))
        ++pos;
    // Checked before the copy is made, so an overlong line is never copied.
    if (pos - pos_ > MaxItemLength) {
        itemLine_ = line_;
        itemIndex_ = 1;
        Fail(TooLongItemText());
    }
    QString line = text_.mid(pos_, pos - pos_);
    if (pos < n) pos += (s[pos] == u'\r' && pos + 1 < n && s[pos + 1] == u'\n') ? 2 : 1;
    itemLine_ = line_;
    itemIndex_ = 1;
    ++line_;
    pos_ = pos;
    atLineStart_ = true;
    return line;
}
