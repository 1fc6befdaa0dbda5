// pelvaro-cli: the program's jobs without windows, for batch work and checks.
#include "CommandLine.h"
#include "Commands.h"
#include "platform/HeapTuning.h"
#include "platform/RuntimeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool PrintOverview() {
    QByteArray text = "使い方: pelvaro-cli JOB [ARGS]   (JOB --help で各ジョブの説明)\n";
    for (const cli::Job& job : AllJobs())
        text += QByteArray("  ") + job.Name + ' ' + job.Synopsis + "\n      " + job.Summary + '\n';
    text += "既定値: 用紙 A4 縦、解像度 300 dpi、倍率 100、上限は STRSET.INI (なければ日付 500 "
            "回、深度 200 点、時系列 5000 件)\n"
            "出力には入力と別のファイルを指定してください (入力と同じファイルや、書き出せない\n"
            "ファイルを指定したときは、どのファイルも書き出さずに終わります)\n"
            "終了コード: 0 成功、1 入出力の失敗、2 使い方の誤り\n"
            "  --help, -h     この説明\n"
            "  --version      版\n";
    return cli::WriteStdout(text);
}

} // namespace

int main(int argc, char** argv) {
    KeepLargeBuffersForReuse();
    // Rendering needs fonts, so a GUI application on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns at every start when the session gives no runtime folder: it is
    // handed the private one it would fall back to.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        if (const QString folder = MakePrivateRuntimeFolder(QDir::tempPath()); !folder.isEmpty())
            qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelvaro-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(PELVARO_VERSION_MAJOR)
                                                .arg(PELVARO_VERSION_MINOR)
                                                .arg(PELVARO_VERSION_PATCH, 4, 10, QLatin1Char('0')));

    // From argv as bytes: arguments() would turn a name that is no UTF-8 into another name.
    QStringList args = cli::CommandLineArguments(argc, argv);
    if (args.isEmpty()) {
        cli::Message(QStringLiteral("ジョブを指定してください (使い方は pelvaro-cli --help)"));
        return cli::ExitUsage;
    }
    if (args[0] == u"--help" || args[0] == u"-h") {
        return PrintOverview() ? cli::ExitOk : cli::ExitFailure;
    }
    if (args[0] == u"--version") {
        return cli::WriteStdout("pelvaro-cli " + QCoreApplication::applicationVersion().toUtf8() +
                                '\n')
                   ? cli::ExitOk
                   : cli::ExitFailure;
    }
    const QString name = args.takeFirst();
    for (const cli::Job& job : AllJobs()) {
        if (name != QLatin1String(job.Name)) continue;
        if (cli::WantsHelp(args)) return cli::PrintHelp(job);
        return job.Run(args);
    }
    cli::Message(
        QStringLiteral("ジョブ '%1' はありません (使い方は pelvaro-cli --help)").arg(name));
    return cli::ExitUsage;
}
