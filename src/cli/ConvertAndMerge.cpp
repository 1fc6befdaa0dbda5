// convert and merge: the arguments they share, and the choice between the
// time-series and the gauge half by the input's family.
#include "Commands.h"
#include "JobFiles.h"

#include "common/ReadCut.h"

namespace {

// Takes --truncate and the limit options; the rest are the positional
// arguments and, for merge, -o OUT. nullopt-like false after a usage message.
bool ParseDataJob(const cli::Job& job, const QStringList& args, bool wantsOutputOption,
                  QStringList& positional, QString& output, DataJobOptions& options) {
    // The settings file's limits are loaded first, so the limit options below override them
    // whatever their position.
    options.Limits = cli::SettingsLimits();
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString& a = args[k];
        // Tests run in this order: --truncate, then -o only when the job wants it, then the limit
        // options, then anything else starting with '-' is unknown. A lone "-" falls through as a
        // positional argument, and for convert -o is reported as an unknown option.
        if (a == u"--truncate") {
            options.Truncate = true;
            continue;
        }
        if (wantsOutputOption && (a == u"-o" || a == u"--output")) {
            if (!cli::TakeValue(args, k, output)) {
                cli::UsageError(job, a + QStringLiteral(" には出力ファイルを指定してください"));
                return false;
            }
            continue;
        }
        const cli::OptionTaken taken = cli::TakeLimitOption(job, args, k, options.Limits);
        if (taken == cli::OptionTaken::Bad) return false;
        if (taken == cli::OptionTaken::Taken) continue;
        if (a.startsWith(u'-') && a.size() > 1) {
            cli::UsageError(job, QStringLiteral("知らないオプション '%1'").arg(a));
            return false;
        }
        positional << a;
    }
    // Parsing succeeds only if the final limits also fit the machine's memory.
    return cli::LimitsFitMemory(job, options.Limits);
}

} // namespace

int RunConvert(const QStringList& args) {
    const cli::Job& job = JobNamed("convert");
    QStringList files;
    QString unused;
    DataJobOptions options;
    if (!ParseDataJob(job, args, false, files, unused, options)) return cli::ExitUsage;
    // Exactly two positional arguments are required, IN then OUT; any other count is a usage
    // error.
    if (files.size() != 2)
        return cli::UsageError(job, QStringLiteral("IN と OUT を指定してください"));
    cli::JobFiles jobFiles(job);
    jobFiles.AddInput(files[0]);
    jobFiles.AddOutput(files[1], QStringLiteral("OUT"));
    // The files are checked before anything is read, and a nonzero status from that check ends the
    // job as it is.
    if (const int status = jobFiles.Check()) return status;
    return IsSeriesFile(files[0]) ? ConvertSeries(files[0], files[1], options)
                                  : ConvertGauge(files[0], files[1], options);
}

int RunMerge(const QStringList& args) {
    const cli::Job& job = JobNamed("merge");
    QStringList files;
    QString output;
    DataJobOptions options;
    if (!ParseDataJob(job, args, true, files, output, options)) return cli::ExitUsage;
    if (files.size() != 2 || output.isEmpty())
        return cli::UsageError(job, QStringLiteral("BASE、OTHER と -o OUT を指定してください"));
    cli::JobFiles jobFiles(job);
    jobFiles.AddInputs(files, QStringLiteral("入力ファイル"));
    jobFiles.AddOutput(output);
    if (const int status = jobFiles.Check()) return status;
    // Only BASE decides between the time-series and the gauge half, and OTHER goes to the same
    // half.
    return IsSeriesFile(files[0]) ? MergeSeries(files[0], files[1], output, options)
                                  : MergeGauge(files[0], files[1], output, options);
}

bool RefusedAsCut(const ReadCut& cut, const DataJobOptions& options, const QString& out,
                  const char* limitOptions) {
    // When nothing was cut or --truncate was given, writing may go ahead. Otherwise the message
    // names out and the options in limitOptions, and true is returned.
    if (!cut.Any() || options.Truncate) return false;
    cli::FileMessage(
        out, QStringLiteral("上限で切れたデータは書き出しません (--truncate で書き出せます。"
                            "上限は %1 で変えられます)")
                 .arg(QString::fromUtf8(limitOptions)));
    return true;
}
