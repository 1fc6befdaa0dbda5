#include "CommandLine.h"

#include "platform/FileNameBytes.h"

#include <QCoreApplication>
#include <cstring>

namespace cli {

QStringList CommandLineArguments(int argc, char** argv) {
#ifdef Q_OS_WIN
    // argv is in the ANSI code page there; Qt reads the UTF-16 command line.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments().mid(1);
#else
    QStringList args;
    for (int k = 1; k < argc; ++k)
        args << FileNameFromBytes(QByteArrayView(argv[k], qsizetype(std::strlen(argv[k]))));
    return args;
#endif
}

} // namespace cli
