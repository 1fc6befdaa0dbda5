#include "printing/PrinterList.h"

#include "printing/PaperCodes.h"

#include <algorithm>

const InstalledPrinter* PrinterList::Find(const QString& name) const {
    if (name.isEmpty()) return nullptr;
    const auto it = std::find_if(Printers.begin(), Printers.end(),
                                 [&name](const InstalledPrinter& p) { return p.Name == name; });
    return it == Printers.end() ? nullptr : &*it;
}

const InstalledPrinter* PrinterList::Default() const {
    if (const InstalledPrinter* named = Find(DefaultName)) return named;
    return Printers.empty() ? nullptr : &Printers.front();
}

bool IsPdfFilePrinter(const QString& deviceName, const PrinterList& printers) {
    if (deviceName == PdfFilePrinterName) return true;
    if (deviceName.isEmpty()) {
        const InstalledPrinter* fallback = printers.Default();
        return !fallback || fallback->Name == PdfFilePrinterName;
    }
    return false;
}

PrinterChoice SelectPrinter(const PrinterList& printers, const QString& name, bool* found) {
    const InstalledPrinter* chosen = printers.Find(name);
    if (found) *found = chosen != nullptr;
    if (!chosen) chosen = printers.Default();
    if (chosen) return chosen->Defaults;
    PrinterChoice none;
    none.DeviceName = PdfFilePrinterName;
    return none;
}

namespace {

bool Takes(const std::vector<int>& codes, int code) {
    return codes.empty() || std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

void SetPrinterSettings(PrinterChoice& current, const PrinterList& printers, int paperSize,
                        int paperBin, int copies, int orientation) {
    const InstalledPrinter* printer = printers.Find(current.DeviceName);
    static const std::vector<int> anything;
    const auto& sizes = printer ? printer->PaperCodes : anything;
    const auto& bins = printer ? printer->BinCodes : anything;
    if (IsOfferedPaperSize(paperSize) && paperSize != 0 && Takes(sizes, paperSize))
        current.PaperSize = paperSize;
    if (IsOfferedPaperBin(paperBin) && paperBin != 0 && Takes(bins, paperBin))
        current.PaperBin = paperBin;
    if (copies >= 1 && copies <= 999) current.Copies = copies;
    if (orientation == 1 || orientation == 2) current.Orientation = orientation;
}

PrinterChoice FollowPrinterChoice(const PrinterChoice& choice, const PrinterList& printers,
                                  bool* found) {
    bool installed = false;
    PrinterChoice current = SelectPrinter(printers, choice.DeviceName, &installed);
    SetPrinterSettings(current, printers, choice.PaperSize, choice.PaperBin, choice.Copies,
                       choice.Orientation);
    if (found) *found = installed || choice.DeviceName.isEmpty();
    return current;
}
