#include "reports/WorkbookFile.h"

#include "reports/WorkbookScratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr double BodySize = 10, TitleSize = 16;
constexpr int MaxRows = 1048576, MaxColumns = 16384;

// The formats of a workbook, one per look, number format and weight.
class Formats {
public:
    Formats(lxw_workbook* book, const QString& font) : book_(book), font_(font.toUtf8()) {}

    lxw_format* Of(const WorkbookCell& cell) {
        const Key key{int(cell.look), cell.format, cell.bold};
        const auto found = formats_.find(key);
        if (found != formats_.end()) return found->second;
        lxw_format* f = workbook_add_format(book_);
        if (!font_.isEmpty()) format_set_font_name(f, font_.constData());
        format_set_font_size(f, cell.look == WorkbookCell::Look::Title ? TitleSize : BodySize);
        if (cell.bold) format_set_bold(f);
        if (!cell.format.isEmpty()) format_set_num_format(f, cell.format.toUtf8().constData());
        if (cell.look == WorkbookCell::Look::Head) {
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            format_set_bottom(f, LXW_BORDER_THIN);
        }
        formats_.emplace(key, f);
        return f;
    }

private:
    using Key = std::tuple<int, QString, bool>;
    lxw_workbook* book_;
    QByteArray font_;
    std::map<Key, lxw_format*> formats_;
};

// The width of a text in the workbook's character widths: a full-width
// character takes two.
int TextWidth(const QString& text) {
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x1100 && !(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 2 : 1;
    return width;
}

int CellWidth(const WorkbookCell& cell) {
    switch (cell.kind) {
    case WorkbookCell::Kind::Empty:
        return 0;
    case WorkbookCell::Kind::Text:
    case WorkbookCell::Kind::Number:
        return TextWidth(cell.text);
    case WorkbookCell::Kind::Date:
        // "2023/12/31 23:59" is as wide as its format "yyyy/m/d h:mm" plus three.
        return int(cell.format.size()) + 3;
    }
    return 0;
}

QString LibraryText(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

// Writes one sheet; an empty text on success. The book is written in the
// library's constant-memory mode, which keeps only the row being written: the
// rows go out in order, each row's cells left to right, and what belongs to
// the whole sheet (column widths, frozen panes) is kept apart and written at
// the close, so it may come after the rows.
QString WriteSheet(lxw_workbook* book, const WorkbookSheet& sheet, Formats& formats) {
    if (sheet.RowCount() > std::size_t(MaxRows))
        return QStringLiteral("表が Excel の行数の上限 (%1 行) を超えます").arg(MaxRows);
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
    if (!ws) return QStringLiteral("シート名 '%1' は使えません").arg(sheet.name);
    std::vector<int> widths;
    auto writeRow = [&](std::size_t r, const WorkbookRow& row) -> QString {
        if (row.size() > std::size_t(MaxColumns))
            return QStringLiteral("表が Excel の列数の上限 (%1 列) を超えます").arg(MaxColumns);
        bool title = false;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const WorkbookCell& cell = row[c];
            const auto rr = lxw_row_t(r);
            const auto cc = lxw_col_t(c);
            lxw_error error = LXW_NO_ERROR;
            switch (cell.kind) {
            case WorkbookCell::Kind::Empty:
                break;
            case WorkbookCell::Kind::Text:
                error = worksheet_write_string(ws, rr, cc, cell.text.toUtf8().constData(),
                                               formats.Of(cell));
                break;
            case WorkbookCell::Kind::Number:
            case WorkbookCell::Kind::Date:
                error = worksheet_write_number(ws, rr, cc, cell.value, formats.Of(cell));
                break;
            }
            if (error != LXW_NO_ERROR) return LibraryText(error);
            title = title || cell.look == WorkbookCell::Look::Title;
            // Titles and captions run over the columns beside them and set no width.
            if (cell.look == WorkbookCell::Look::Title || cell.look == WorkbookCell::Look::Caption)
                continue;
            if (widths.size() <= c) widths.resize(c + 1, 0);
            widths[c] = std::max(widths[c], CellWidth(cell));
        }
        // The height of the row just written: the library still holds it.
        if (title) worksheet_set_row(ws, lxw_row_t(r), 21, nullptr);
        return {};
    };
    for (std::size_t r = 0; r < sheet.rows.size(); ++r)
        if (QString why = writeRow(r, sheet.rows[r]); !why.isEmpty()) return why;
    for (int b = 0; b < sheet.bodyRowCount; ++b)
        if (QString why = writeRow(sheet.rows.size() + std::size_t(b), sheet.bodyRow(b));
            !why.isEmpty())
            return why;
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(8, widths[c] + 2),
                             nullptr);
    if (sheet.frozenRows > 0 || sheet.frozenColumns > 0)
        worksheet_freeze_panes(ws, lxw_row_t(sheet.frozenRows), lxw_col_t(sheet.frozenColumns));
    return {};
}

// The workbook as the bytes of an .xlsx file, made in folder; an empty
// optional and the reason in why when the library failed.
std::optional<QByteArray> WorkbookBytes(const Workbook& book, const QString& folder,
                                        QString& why) {
    const QString file = QDir(folder).filePath(QStringLiteral("book.xlsx"));
    QByteArray tmp = QFile::encodeName(folder);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmp.data();
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    if (!wb) {
        why = QStringLiteral("作業用のファイルを作れません");
        return std::nullopt;
    }
    Formats formats(wb, book.font);
    for (const WorkbookSheet& sheet : book.sheets) {
        why = WriteSheet(wb, sheet, formats);
        if (!why.isEmpty()) break;
    }
    if (book.sheets.empty()) workbook_add_worksheet(wb, nullptr);
    const lxw_error closed = workbook_close(wb); // frees the workbook
    if (!why.isEmpty()) return std::nullopt;
    if (closed != LXW_NO_ERROR) {
        why = LibraryText(closed);
        return std::nullopt;
    }
    QFile made(file);
    if (!made.open(QIODevice::ReadOnly)) {
        why = made.errorString();
        return std::nullopt;
    }
    return made.readAll();
}

MaybeFileError Save(const QString& path, const Workbook& book, SaveDisk* disk) {
    QString why;
    std::optional<QByteArray> bytes;
    {
        const WorkbookScratch folder;
        if (folder.IsValid())
            bytes = WorkbookBytes(book, folder.Path(), why);
        else
            why = folder.ErrorString();
    }
    if (!bytes)
        return FileError{path,
                         QStringLiteral("Excel ブックを作れないため保存できません (%1)").arg(why) +
                             (QFileInfo::exists(path) ? QStringLiteral("。元のファイルは変更していません")
                                                      : QString())};
    if (!disk) return SaveFileAtomically(path, *bytes);
    const QByteArray& content = *bytes;
    return SaveFileAtomically(
        path, [&](QIODevice& out) { return out.write(content) == content.size(); }, *disk);
}

} // namespace

MaybeFileError SaveWorkbook(const QString& path, const Workbook& book) {
    return Save(path, book, nullptr);
}

MaybeFileError SaveWorkbook(const QString& path, const Workbook& book, SaveDisk& disk) {
    return Save(path, book, &disk);
}

bool IsWorkbookPath(const QString& path) {
    return QFileInfo(path).suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0;
}
