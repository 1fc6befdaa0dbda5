// calc, and the gauge halves of convert and merge.
#include "CalcTable.h"
#include "Commands.h"
#include "GaugeInput.h"
#include "JobFiles.h"

#include "state/CommonState.h"
#include "common/Dates.h"
#include "state/GaugeCalc.h"
#include "gauge/GaugeFileFormat.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"
#include "reports/WorkbookFile.h"

#include <QFileInfo>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

using cli::IsGaugeInput;
using cli::ReadGauge;

std::unique_ptr<CommonState> StateFor(const QString& path, const cli::Limits& limits) {
    return cli::GaugeStateFor(path, limits);
}

// The output of a gauge job must be of the gauge family.
bool IsGaugeOutput(const QString& path) {
    // Only the extension decides, compared in capitals, so out.ste and OUT.txt both pass; any
    // other extension gets a message and false.
    const QString ext = UpperExtension(path);
    if (ext == u"STE" || ext == u"TLE" || ext == u"TXT") return true;
    cli::FileMessage(path, QStringLiteral("歪計・傾斜計のデータは .STE、.TLE、.txt "
                                          "のいずれかにしか書き出せません"));
    return false;
}

} // namespace

// Parses calc's arguments and checks file clashes before reading, then reads the gauge file and
// counts its dates. It settles the reference, first and last date numbers and checks them against
// the date count. Finally it computes and writes CSV to standard output, or an .xlsx workbook when
// -o is given.
int RunCalc(const QStringList& args) {
    const cli::Job& job = JobNamed("calc");
    QString file, output;
    std::optional<int> ref, first, last;
    cli::Limits limits = cli::SettingsLimits();
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        // Picks which optional the next value fills, so --ref, --first and --last share one parse;
        // a missing or non-integer value is a usage error naming the option.
        std::optional<int>* target = a == u"--ref"     ? &ref
                                     : a == u"--first" ? &first
                                     : a == u"--last"  ? &last
                                                       : nullptr;
        if (target) {
            QString value;
            int number = 0;
            if (!cli::TakeValue(args, k, value) || !cli::ParseInt(value, number))
                return cli::UsageError(job,
                                       a + QStringLiteral(" には日付の番号を指定してください"));
            *target = number;
            continue;
        }
        if (a == u"-o" || a == u"--output") {
            // -o accepts only a workbook path; without -o the CSV goes to standard output.
            if (!cli::TakeValue(args, k, output) || !IsWorkbookPath(output))
                return cli::UsageError(job, QStringLiteral("-o には .xlsx のファイルを指定して"
                                                           "ください (CSV は標準出力に書きます)"));
            continue;
        }
        const cli::OptionTaken taken = cli::TakeLimitOption(job, args, k, limits);
        // Bad means the limit parser has already written its message, so only the exit code is
        // returned.
        if (taken == cli::OptionTaken::Bad) return cli::ExitUsage;
        if (taken == cli::OptionTaken::Taken) continue;
        if (file.isEmpty() && !a.startsWith(u'-'))
            file = a;
        else
            return cli::UsageError(job, QStringLiteral("余分な引数 '%1'").arg(a));
    }
    if (file.isEmpty()) return cli::UsageError(job, QStringLiteral("FILE がありません"));
    if (!cli::LimitsFitMemory(job, limits)) return cli::ExitUsage;
    // Inputs and outputs are checked before anything is read, so an -o naming the input is refused
    // before any work.
    cli::JobFiles files(job);
    files.AddInput(file);
    files.AddOutput(output);
    if (const int status = files.Check()) return status;
    // For a missing file IsGaugeInput returns true and leaves the message to ReadGauge.
    if (!IsGaugeInput(file, "calc")) return cli::ExitFailure;

    std::unique_ptr<CommonState> state = StateFor(file, limits);
    CommonState& s = *state;
    ReadCut cut;
    if (!ReadGauge(s, file, cut)) return cli::ExitFailure;
    // Dates are counted before DateCount is read; date numbers then run from 1 to m.
    CountDates(s);
    const int m = s.GaugeData.DateCount;
    if (m < 1 || s.GaugeData.DepthCount < 1) {
        cli::FileMessage(file, QStringLiteral("計算できる測定がありません"));
        return cli::ExitFailure;
    }
    // As the plot settings window does: unset reference and first become 1, an unset last the
    // latest.
    GaugePlotSettings& p = s.GaugePlot;
    // A zero date number means unset in the file's settings; the command-line values then override
    // these defaults.
    if (p.DateNo[0] == 0) p.DateNo[0] = 1;
    if (p.DateNo[1] == 0) p.DateNo[1] = 1;
    if (ref) p.DateNo[0] = *ref;
    if (first) p.DateNo[1] = *first;
    if (last) p.DateNo[2] = *last;
    // A last of 0 means the latest date. With 12 dates and no --last, lastIndex is 12; with --last
    // 5 it is 5 and EndIsLatest is 0.
    p.EndIsLatest = p.DateNo[2] == 0 ? 1 : 0;
    const int lastIndex = p.EndIsLatest ? m : p.DateNo[2];
    const std::pair<const char*, int> checks[] = {
        {"--ref", p.DateNo[0]}, {"--first", p.DateNo[1]}, {"--last", lastIndex}};
    // Each number must lie in 1..m. With 12 dates, --ref 0 or --first 13 fails with a message
    // naming the option and the range.
    for (const auto& [name, v] : checks)
        if (v < 1 || v > m) {
            cli::FileMessage(file, QStringLiteral("%1 %2 は日付の番号 1～%3 の外です")
                                       .arg(QLatin1String(name))
                                       .arg(v)
                                       .arg(m));
            return cli::ExitFailure;
        }
    // Only first and last are ordered against each other; the reference may be any date in range.
    if (p.DateNo[1] > lastIndex) {
        cli::FileMessage(file, QStringLiteral("最初の日付 %1 が最後の日付 %2 より後です")
                                   .arg(p.DateNo[1])
                                   .arg(lastIndex));
        return cli::ExitFailure;
    }

    CalcGauge(s);
    // DrawKind is the instrument number GaugeStateFor set from the file, 1 being the TLE
    // instrument.
    const CalcTable table = MakeCalcTable(s.GaugeData, s.DrawKind == 1, p.DateNo[1], lastIndex);
    // The CSV text is built in full and then written as UTF-8; a failed write gives ExitFailure.
    if (output.isEmpty())
        return cli::WriteStdout(CalcCsv(table, s.GaugeData).toUtf8()) ? cli::ExitOk
                                                                       : cli::ExitFailure;
    const Workbook book = CalcWorkbook(
        table, s.GaugeData, {s.Styles.DirectionTexts[0], s.Styles.DirectionTexts[1]});
    if (const MaybeFileError error = SaveWorkbook(output, book)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}

// Reads the input, lets RefusedAsCut decide from the cut and the options whether a read shortened
// by a limit may still be written, and writes out in the format its extension names.
int ConvertGauge(const QString& in, const QString& out, const DataJobOptions& options) {
    if (!IsGaugeInput(in, "convert") || !IsGaugeOutput(out)) return cli::ExitFailure;
    std::unique_ptr<CommonState> state = StateFor(in, options.Limits);
    ReadCut cut;
    if (!ReadGauge(*state, in, cut)) return cli::ExitFailure;
    if (RefusedAsCut(cut, options, out, "--max-dates、--max-depths")) return cli::ExitFailure;
    CountDates(*state);
    // The state was never edited, so no stratum file is written.
    if (MaybeFileError error = WriteGaugeFile(*state, out)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}

// Reads base, appends other through MergeGaugeFile and writes the result to out.
int MergeGauge(const QString& base, const QString& other, const QString& out,
               const DataJobOptions& options) {
    if (!IsGaugeInput(base, "merge") || !IsGaugeInput(other, "merge") || !IsGaugeOutput(out))
        return cli::ExitFailure;
    std::unique_ptr<CommonState> state = StateFor(base, options.Limits);
    ReadCut cut;
    if (!ReadGauge(*state, base, cut)) return cli::ExitFailure;
    // Dates are counted before the merge and again after it, since the merge changes the dates the
    // state holds.
    CountDates(*state);
    const GaugeMergeResult merged = MergeGaugeFile(*state, other);
    if (merged.error) {
        cli::ReportFileError(*merged.error);
        return cli::ExitFailure;
    }
    // A merge message is warned of, not failed on, and is marked as a cut of the dates so the same
    // cut rule as a limited read decides whether the merged file is written.
    if (merged.message) {
        cli::Warning(other + QStringLiteral(": ") + merged.message->title + QStringLiteral(": ") +
                     merged.message->text);
        cut.Dates = true;
    }
    if (RefusedAsCut(cut, options, out, "--max-dates、--max-depths")) return cli::ExitFailure;
    CountDates(*state);
    if (MaybeFileError error = WriteGaugeFile(*state, out)) {
        cli::ReportFileError(*error);
        return cli::ExitFailure;
    }
    return cli::ExitOk;
}
