#include "CliLimits.h"

#include "state/CommonState.h"
#include "state/MemoryLimits.h"
#include "common/ProgramFolder.h"
#include "state/Settings.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace cli {

namespace {

// The folder the program keeps STRSET.INI in: its executable's folder when
// the file is there, else the per-user folder it falls back to.
QString SettingsFolder() {
    const QString executable = ExecutableFolder();
    if (!FindFileNoCase(executable, QLatin1String(SettingsFileName)).isEmpty()) return executable;
    // The program's per-user folder is named after the program, not after this tool.
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Pelvaro"));
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(ownName);
    if (!data.isEmpty() && !data.endsWith(u'/')) data += u'/';
    return data;
}

} // namespace

Limits SettingsLimits() {
    CommonState state;
    state.ProgramFolder = SettingsFolder();
    if (!state.ProgramFolder.isEmpty()) {
        if (MaybeFileError error = ReadSettings(state))
            Warning(error->path + QStringLiteral(": ") + error->text);
    }
    const QString fitted = FitLimitsToMemory(state, PhysicalMemoryBytes());
    if (!fitted.isEmpty()) Warning(QString(fitted).replace(u'\n', u' '));
    return {state.MaxFiles, state.MaxDepth, state.MaxWLdata};
}

EvaluationSettings SettingsEvaluation() {
    CommonState state;
    state.ProgramFolder = SettingsFolder();
    // A file that cannot be read was told by SettingsLimits already.
    if (!state.ProgramFolder.isEmpty()) (void)ReadSettings(state);
    return state.Evaluation;
}

OptionTaken TakeLimitOption(const Job& job, const QStringList& args, qsizetype& k, Limits& limits) {
    const QString& option = args[k];
    int* target = option == u"--max-dates"     ? &limits.MaxFiles
                  : option == u"--max-depths"  ? &limits.MaxDepth
                  : option == u"--max-records" ? &limits.MaxWLdata
                                               : nullptr;
    if (!target) return OptionTaken::NotMine;
    QString value;
    int number = 0;
    // The files keep counts as 16-bit integers.
    if (!TakeValue(args, k, value) || !ParseInt(value, number) || number < 1 || number > 32767) {
        UsageError(job, option + QStringLiteral(" には 1 から 32767 までの整数を指定してください"));
        return OptionTaken::Bad;
    }
    *target = number;
    return OptionTaken::Taken;
}

void ApplyLimits(CommonState& state, const Limits& limits) {
    state.MaxFiles = limits.MaxFiles;
    state.MaxDepth = limits.MaxDepth;
    state.MaxWLdata = limits.MaxWLdata;
}

} // namespace cli

namespace cli {

bool LimitsFitMemory(const Job& job, const Limits& limits) {
    CommonState state;
    ApplyLimits(state, limits);
    const QString fitted = FitLimitsToMemory(state, PhysicalMemoryBytes());
    if (fitted.isEmpty()) return true;
    UsageError(job, QStringLiteral("上限が大きすぎます: ") +
                        fitted.section(u'\n', 0, 0).section(QStringLiteral("。既定"), 0, 0));
    return false;
}

} // namespace cli
