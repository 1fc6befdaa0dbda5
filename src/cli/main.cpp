// pelvaro-cli: the program's jobs without windows, for batch work and checks.
#include "Commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const char* const Usage =
    "usage: pelvaro-cli COMMAND [ARGS]\n"
    "  calc FILE [--ref N] [--first N] [--last N]   gauge calculation as CSV\n"
    "  series FILE [--kind water|rain|other]        time-series records as CSV\n"
    "  convert IN OUT                               convert a data file (form by OUT's extension)\n"
    "  render FILE -o OUT [--paper A4|A3|B4|...] [--landscape] [--zoom PERCENT] [--dpi N]\n"
    "                                               draw a figure as PDF, SVG, PNG or BMP\n"
    "  table FILE.STE|FILE.TLE -o OUT.pdf|OUT.csv    gauge calculation table\n"
    "  records FILE [--from DATE] [--to DATE] -o OUT.pdf|OUT.csv\n"
    "                                               measurement record of a time series\n"
    "  annual FILE --from YEAR --to YEAR [--fiscal] -o OUT.pdf|OUT.csv\n"
    "                                               annual tables of a time series\n"
    "  datalist FILE.OGF -o OUT.pdf|OUT.csv          daily data list of a time-series figure\n"
    "  --help, --version\n";

// Batch runs often have no session runtime folder; Qt would then warn on
// stderr for every run. Give it the private folder it would fall back to.
void UsePrivateRuntimeFolder() {
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/runtime-pelvaro-" +
                              QByteArray::number(qulonglong(::getuid()));
    if (::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST) {
        struct stat info {};
        if (::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
            info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700)
            qputenv("XDG_RUNTIME_DIR", folder);
    }
#endif
}

int RunConvert(const QStringList& args) {
    if (args.size() != 2) {
        std::fputs("convert: expected IN OUT\n", stderr);
        return 2;
    }
    return IsSeriesFile(args[0]) ? ConvertSeries(args[0], args[1]) : ConvertGauge(args[0], args[1]);
}

} // namespace

int main(int argc, char** argv) {
    // Rendering needs fonts, so a GUI application on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UsePrivateRuntimeFolder();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelvaro-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(PELVARO_VERSION_MAJOR)
                                                .arg(PELVARO_VERSION_MINOR)
                                                .arg(PELVARO_VERSION_PATCH, 4, 10, QChar('0')));

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(Usage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        std::printf("pelvaro-cli %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    const QString command = args.takeFirst();
    if (command == "calc") return RunCalc(args);
    if (command == "series") return RunSeries(args);
    if (command == "convert") return RunConvert(args);
    if (command == "render") return RunRender(args);
    if (IsReportJob(command)) return RunReport(command, args);
    std::fprintf(stderr, "pelvaro-cli: unknown command '%s'\n%s", qPrintable(command), Usage);
    return 2;
}
