#include "shell/SystemEnvironment.h"

#include "common/MemoryLimits.h"
#include "common/ProgramFolder.h"
#include "common/SystemInfo.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Windows paper source numbers from Qt's (one apart, cassette 14).
int BinCode(QPrinter::PaperSource source) {
    if (source == QPrinter::Cassette) return 14;
    if (source >= QPrinter::OnlyOne && source <= QPrinter::LargeCapacity)
        return static_cast<int>(source) + 1;
    return 0;
}

std::optional<PrinterChoice> SystemPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info);
    PrinterChoice choice;
    choice.DeviceName = info.printerName();
    choice.PaperSize = printer.pageLayout().pageSize().windowsId();
    choice.PaperBin = BinCode(printer.paperSource());
    choice.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    choice.Copies = 1;
    return choice;
}

} // namespace

StartupEnvironment SystemStartupEnvironment() {
    StartupEnvironment environment;
    environment.os = QueryOsVersion();
    environment.programFolder = ChooseProgramFolder(ExecutableFolder());
    environment.systemPrinter = SystemPrinter();
    environment.memoryBytes = PhysicalMemoryBytes();
    // applyPrinterChoice stays unset until the printer window and its
    // ApplyPrinterChoice exist; start-up then applies nothing.
    return environment;
}
