#include "DiskPath.h"

#include "platform/FileNameBytes.h"

namespace cli {

std::filesystem::path DiskPath(const QString& name) {
#ifdef Q_OS_WIN
    // Windows names are UTF-16; a narrow string would go through the ANSI code page.
    return std::filesystem::path(name.toStdU16String());
#else
    const QByteArray bytes = FileNameToBytes(name);
    return std::filesystem::path(std::string(bytes.constData(), std::size_t(bytes.size())));
#endif
}

} // namespace cli
