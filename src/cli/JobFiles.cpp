/*
 * Gathers a job's input and output paths and checks them together before anything is written. Each
 * output is compared against every input and every earlier output, then against the save's
 * refusal. After that, stale save files left beside each output are removed and warned of. The
 * first clash or refusal stops the check with a single message.
 */
#include "JobFiles.h"

#include "common/FileStatus.h"

#include "common/AtomicSave.h"

#include <QDir>

namespace cli {

namespace {

// Relative names resolve against the current folder, and cleanPath folds "." and ".." so two
// spellings of one path compare equal.
QString CleanAbsolute(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// True when writing `output` would write `other`: one file on the disk, or,
// while the output does not exist, one name.
bool WouldWrite(const QString& output, const QString& other) {
    if (IsSameFile(output, other)) return true;
    // An existing output that is not the same file as other cannot be it under another name; names
    // are compared only for an output not yet on disk.
    if (ExistsAt(output)) return false;
#ifdef Q_OS_WIN
    // Windows file names ignore case, so out.STE and OUT.ste are one name there but two elsewhere.
    constexpr Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif
    return CleanAbsolute(output).compare(CleanAbsolute(other), names) == 0;
}

} // namespace

void JobFiles::AddInput(const QString& path, const QString& what) {
    if (!path.isEmpty()) inputs_.push_back({path, what});
}

void JobFiles::AddInputs(const QStringList& paths, const QString& what) {
    for (const QString& path : paths)
        AddInput(path, what);
}

void JobFiles::AddOutput(const QString& path, const QString& option) {
    if (!path.isEmpty()) outputs_.push_back({path, option});
}

int JobFiles::Check() const {
    for (std::size_t k = 0; k < outputs_.size(); ++k) {
        const QString& output = outputs_[k].Path;
        for (const Named& input : inputs_)
            if (WouldWrite(output, input.Path))
                return UsageError(job_, QStringLiteral("%1: %2 %3 と同じファイルです。%2には"
                                                       "上書きしません。別の出力ファイルを指定して"
                                                       "ください")
                                            .arg(output, input.What, input.Path));
        // Comparing only with earlier outputs tests each pair once; when -o and --apply name one
        // file, the later of the two gets the message.
        for (std::size_t e = 0; e < k; ++e)
            if (WouldWrite(output, outputs_[e].Path))
                return UsageError(
                    job_, QStringLiteral("%1: %2 の書き出し先 %3 と同じファイルです。1 つの"
                                         "ファイルに 2 つの出力は書けません。%4 には別のファイルを"
                                         "指定してください")
                              .arg(output, outputs_[e].What, outputs_[e].Path, outputs_[k].What));
    }
    // Every output's refusal is checked before any stale file is removed, so a refused run removes
    // nothing.
    for (const Named& output : outputs_)
        if (const std::optional<QString> refusal = SaveRefusal(output.Path)) {
            // With several outputs the message adds that none was written, since stopping here
            // writes none of them.
            FileMessage(output.Path, outputs_.size() > 1
                                         ? *refusal + QStringLiteral("。どの出力も書き出して"
                                                                     "いません")
                                         : *refusal);
            return ExitFailure;
        }
    // What crashed saves of these outputs left long ago goes now, by name.
    for (const Named& output : outputs_)
        for (const QString& note : RemoveStaleSaveFiles(output.Path).Notes()) Warning(note);
    return ExitOk;
}

} // namespace cli
