#include "shell/SystemEnvironment.h"

#include "state/MemoryLimits.h"
#include "common/ProgramFolder.h"

#include "printing/PrinterList.h"
#include "platform/SystemInfo.h"
#include "state/ApplyPrinterChoice.h"
#include "render/SystemPrinters.h"

#include <memory>

namespace {

std::optional<PrinterChoice> SystemPrinter(const PrinterList& printers) {
    const InstalledPrinter* printer = printers.Default();
    if (!printer || printer->Name == PdfFilePrinterName) return std::nullopt;
    PrinterChoice choice = printer->Defaults;
    choice.Copies = 1;
    return choice;
}

} // namespace

StartupEnvironment SystemStartupEnvironment() {
    StartupEnvironment environment;
    if (const std::optional<SystemVersion> os = QueryOsVersion())
        environment.os = OsVersion{os->major, os->minor};
    environment.programFolder = ChooseProgramFolder(ExecutableFolder());
    auto printers = std::make_shared<PrinterList>(QueryPrinters());
    environment.systemPrinter = SystemPrinter(*printers);
    environment.memoryBytes = PhysicalMemoryBytes();
    environment.applyPrinterChoice = [printers](CommonState& state) {
        ApplyPrinterChoice(state, *printers);
    };
    return environment;
}
