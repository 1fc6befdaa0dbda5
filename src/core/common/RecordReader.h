// Reads comma-delimited records item by item, the way the data files are
// written: items in order regardless of line ends, quoted texts that may hold
// commas and line breaks, #yyyy-mm-dd hh:mm:ss# dates, unquoted items trimmed.
#pragma once

#include <QString>
#include <QStringView>
#include <stdexcept>

// Whether a reading fault may quote the text it stopped at. A file the user
// named may: the text shows what to mend. A file named inside another (a
// stratum, a figure's series, a sheet's figures) may be any file on the disk,
// so its text stays out of every message; the line and the item tell where.
enum class ContentQuoting { Quoted, Quiet };

// Thrown when an item is missing or cannot be converted; the message names
// the line and the item ("3 行目の 2 番目の項目: 数値にできません: abc"). The
// text of the file it quotes ("abc") is kept apart, so that the message of a
// named file can leave it out.
class RecordFormatError : public std::runtime_error {
public:
    // quoted: the file's text the fault is about, shown after the reason
    // (cut to 40 characters); empty when the reason quotes nothing.
    RecordFormatError(int line, int item, const QString& reason, QStringView quoted = {});
    int Line() const { return line_; }
    int Item() const { return item_; }
    // The message; Quiet leaves out the file's text. what() is the quiet form.
    QString Text(ContentQuoting quoting = ContentQuoting::Quoted) const;

private:
    int line_;
    int item_;
    QString quotedMessage_;
};

// The item text a message shows: long items are cut so the box stays readable.
QString ShownItemText(QStringView text);

// The old end-of-file mark: a Ctrl-Z (0x1A) at the very end of a text, after
// which only line ends may follow, is dropped with what follows it. A Ctrl-Z
// anywhere else stays (and is refused where an item cannot hold it).
void DropEndOfFileMark(QString& text);

// The longest item (and line of the line-based forms) a reader accepts, in
// characters. No real name, memo or path comes near it; a longer one is a
// damaged or hostile file, and carrying it on would make drawing and tables crawl.
inline constexpr qsizetype MaxItemLength = 64 * 1024;

// The message of an item or line longer than MaxItemLength.
QString TooLongItemText();

class RecordReader {
public:
    explicit RecordReader(QString text);

    // True when only blanks and line ends remain.
    bool AtEnd() const;

    // Item reads skip blank lines between records; a comma right before a
    // line end closes an empty item. A #...# item read as a number gives the
    // day count of its date (#TRUE# -1, #FALSE# 0).

    // The next item as text (quotes removed; unquoted items trimmed).
    QString ReadText();
    // The next item as a number. An empty item is 0; anything that is not a
    // number throws RecordFormatError.
    double ReadNumber();
    float ReadSingle();
    // 16-bit integer: the number rounded half to even; out of range throws.
    int ReadInt();
    // A date item "#yyyy-mm-dd hh:mm:ss#" (date or time part may be missing)
    // or a date text; returns the day count (see Dates.h). "#" alone parts
    // that are not dates throw.
    double ReadDate();
    // The rest of the current line, unparsed, without its line end; then
    // moves to the next line. Throws at the end of the text.
    QString ReadLine();

    // 1-based number of the line the next item starts on.
    int LineNumber() const;

private:
    struct Item {
        QStringView text; // a view into text_
        bool quoted = false;
        bool hashed = false; // #...#
    };
    Item NextItem();
    qsizetype SkipToItem(qsizetype pos, int& line) const;
    double HashedValue(QStringView text) const;
    [[noreturn]] void Fail(const QString& reason, QStringView quoted = {}) const;

    QString text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int itemLine_ = 1;        // line of the last item read
    int itemIndex_ = 0;       // 1-based index of the last item within its line
    bool atLineStart_ = true; // the last item ended with a line end
};
