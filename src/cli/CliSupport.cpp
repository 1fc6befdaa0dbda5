/*
 * Writes every message of the command-line jobs as one UTF-8 line on stderr, and parses their
 * arguments. Message, Warning, FileMessage and the error reporters all pass through Line, which
 * adds the "pelvaro-cli: " prefix and shows undecodable file-name bytes as escapes. UsageError
 * adds the job name and the pointer to --help, and returns ExitUsage. The Take* helpers share one
 * convention: k indexes the option in args and moves onto its value only when one exists, so the
 * caller's loop increment then steps past it.
 */
#include "CliSupport.h"

#include "common/FileStatus.h"

#include <cstdio>
#include <cstring>

namespace cli {

namespace {

// Each call writes one complete newline-terminated line, passed through ReadableText and converted
// to UTF-8.
void Line(const QString& text) {
    const QByteArray bytes = QStringLiteral("pelvaro-cli: %1\n").arg(ReadableText(text)).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

QByteArray UsageLine(const Job& job) {
    return QByteArray("使い方: pelvaro-cli ") + job.Name + ' ' + job.Synopsis + '\n';
}

} // namespace

void Message(const QString& text) {
    Line(text);
}

void FileMessage(const QString& path, const QString& text) {
    Line(path + QStringLiteral(": ") + text);
}

void Warning(const QString& text) {
    Line(QStringLiteral("警告: ") + text);
}

void ReportFileError(const FileError& error) {
    if (error.path.isEmpty())
        Line(error.text);
    else
        FileMessage(error.path, error.text);
}

void WarnFileError(const FileError& error) {
    Warning(error.path.isEmpty() ? error.text : error.path + QStringLiteral(": ") + error.text);
}

int UsageError(const Job& job, const QString& text) {
    Line(QStringLiteral("%1: %2 (使い方は pelvaro-cli %1 --help)")
             .arg(QLatin1String(job.Name), text));
    return ExitUsage;
}

// The first argument not starting with '-' becomes the input. A lone "-" or a second bare argument
// is reported as an extra argument, and anything else starting with '-' as an unknown option.
// UsageError's status is dropped, so the caller returns ExitUsage itself.
bool TakeInputArgument(const Job& job, const QString& argument, QString& input) {
    if (input.isEmpty() && !argument.startsWith(u'-')) {
        input = argument;
        return true;
    }
    if (argument.startsWith(u'-') && argument.size() > 1)
        UsageError(job, QStringLiteral("知らないオプション '%1'").arg(argument));
    else
        UsageError(job, QStringLiteral("余分な引数 '%1'").arg(argument));
    return false;
}

int PrintHelp(const Job& job) {
    // The limit options mean the same in every job that takes them.
    static const char* const limitOptions[][2] = {
        {"--max-dates",
         "  --max-dates N     日付の最大回数 (既定: STRSET.INI の MaxFiles、なければ 500)\n"},
        {"--max-depths",
         "  --max-depths N    最大深度点数 (既定: STRSET.INI の MaxDepth、なければ 200)\n"},
        {"--max-records",
         "  --max-records N   時系列の最大件数 (既定: STRSET.INI の MaxWLdata、なければ 5000)\n"},
    };
    QByteArray text = UsageLine(job) + "  " + job.Summary + "\n\n";
    if (job.Options) text += job.Options;
    // A limit line is listed only when its option name appears in the synopsis: a synopsis
    // containing "--max-dates N" but neither other name gets just that one line.
    for (const auto& [name, line] : limitOptions)
        if (std::strstr(job.Synopsis, name)) text += line;
    text += "  -h, --help        この説明\n"
            "終了コード: 0 成功、1 入出力の失敗、2 使い方の誤り\n";
    return WriteStdout(text) ? ExitOk : ExitFailure;
}

bool WantsHelp(const QStringList& args) {
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

bool IsInputFile(const QString& path) {
    // By the name's own bytes: the file the readers will open, whatever its name's encoding.
    const FileKind kind = FileKindAt(path);
    if (kind == FileKind::RegularFile) return true;
    FileMessage(path, kind == FileKind::Folder
                          ? QStringLiteral("フォルダーです。ファイルを指定してください")
                      : kind == FileKind::Other ? QStringLiteral("ファイルではありません")
                                                : QStringLiteral("ファイルが見つかりません"));
    return false;
}

QString ReadableText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        // A byte of a name that was no UTF-8 (FileNameFromBytes), unless it is
        // the second half of a real surrogate pair.
        const bool paired = k > 0 && text[k - 1].isHighSurrogate();
        // Example: a name byte 0xE9 held as U+DCE9 is shown as \xE9, while a low surrogate right
        // after a high one belongs to a real character and is copied unchanged.
        if (c >= 0xDC80 && c <= 0xDCFF && !paired)
            shown += QStringLiteral("\\x") + QString::number(c - 0xDC00, 16).toUpper();
        else
            shown += text[k];
    }
    return shown;
}

bool WriteStdout(const QByteArray& bytes) {
    // All three must hold: every byte was accepted, the flush succeeded, and the stream's error
    // flag is clear. That flag stays set after any earlier failed write, so an earlier failure is
    // reported here too.
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
                             std::size_t(bytes.size()) &&
                         std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written) Line(QStringLiteral("標準出力に書き込めません"));
    return written;
}

bool ParseInt(const QString& text, int& value) {
    bool ok = false;
    const int v = text.toInt(&ok);
    // value keeps its old content when the text is not an integer.
    if (ok) value = v;
    return ok;
}

bool TakeValue(const QStringList& args, qsizetype& k, QString& value) {
    // With no value after the option, k is left on the option and false is returned.
    if (k + 1 >= args.size()) return false;
    value = args[++k];
    return true;
}

bool TakeOptionValue(const Job& job, const QStringList& args, qsizetype& k, QString& value) {
    const QString& option = args[k];
    if (TakeValue(args, k, value)) return true;
    UsageError(job, option + QStringLiteral(" には値が要ります"));
    return false;
}

bool TakeNumberOption(const Job& job, const QStringList& args, qsizetype& k, double min, double max,
                      const QString& range, double& number) {
    QString value;
    if (!TakeOptionValue(job, args, k, value)) return false;
    bool ok = false;
    const double v = value.toDouble(&ok);
    // Written as a negated range test so that NaN, for which every comparison is false, is
    // rejected as well.
    if (!ok || !(v >= min && v <= max)) {
        UsageError(job, range);
        return false;
    }
    number = v;
    return true;
}

} // namespace cli
