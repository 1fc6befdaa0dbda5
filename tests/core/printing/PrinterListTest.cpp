// Choosing the current printer and applying the remembered printer choice.
#include "printing/PrinterList.h"
#include "state/ApplyPrinterChoice.h"
#include "state/CommonState.h"
#include "printing/PaperCodes.h"

#include <gtest/gtest.h>

namespace {

// Builds an installed printer whose defaults carry its own name, the given size, bin and
// orientation, and one copy. `sizes` lists the paper codes the printer takes.
InstalledPrinter Printer(const char* name, int size, int bin, int orientation,
                         std::vector<int> sizes = {}) {
    InstalledPrinter p;
    p.Name = QString::fromUtf8(name);
    p.Driver = p.Name + QStringLiteral(" driver");
    p.Defaults = PrinterChoice{p.Name, size, bin, 1, orientation};
    p.PaperCodes = std::move(sizes);
    return p;
}

PrinterList TwoPrinters() {
    PrinterList list;
    // Office lists no paper codes; Plotter takes only codes 8 and 9. Office is the default.
    list.Printers = {Printer("Office", 9, 7, 1), Printer("Plotter", 8, 1, 2, {8, 9})};
    list.DefaultName = QStringLiteral("Office");
    return list;
}

TEST(PrinterList, ApplyPrinterChoice) {
    struct Case {
        const char* what;
        int answered;
        PrinterChoice remembered;
        bool found;
        PrinterChoice current; // ActivePrinter afterwards
    };
    // ActivePrinter starts as this value, so a case that leaves it untouched can be told apart.
    const PrinterChoice before{QStringLiteral("Before"), 5, 2, 3, 1};
    // Answer 0 (close box) still reports the printer as found but leaves ActivePrinter alone. Code
    // 12 is not among Plotter's 8 and 9, so Plotter's own size 8 is used while the rest of the
    // choice is kept. Out-of-range or zero codes fall back to the printer's defaults. A printer
    // that is gone gives false and the default, Office, with the remembered paper.
    const Case cases[] = {
        {"window closed by its close box",
         0,
         {QStringLiteral("Plotter"), 9, 1, 2, 1},
         true,
         before},
        {"installed printer with its paper",
         1,
         {QStringLiteral("Plotter"), 9, 1, 4, 1},
         true,
         {QStringLiteral("Plotter"), 9, 1, 4, 1}},
        {"size the printer does not take",
         1,
         {QStringLiteral("Plotter"), 12, 4, 1, 1},
         true,
         {QStringLiteral("Plotter"), 8, 4, 1, 1}},
        {"codes out of range keep the printer's",
         1,
         {QStringLiteral("Office"), 20, 12, 1000, 0},
         true,
         {QStringLiteral("Office"), 9, 7, 1, 1}},
        {"unknown size 0 keeps the printer's",
         1,
         {QStringLiteral("Office"), 0, 0, 2, 2},
         true,
         {QStringLiteral("Office"), 9, 7, 2, 2}},
        {"remembered printer gone: default with the remembered paper",
         1,
         {QStringLiteral("Gone"), 8, 4, 2, 2},
         false,
         {QStringLiteral("Office"), 8, 4, 2, 2}},
    };
    for (const Case& c : cases) {
        // A fresh state for each case keeps one case's result from leaking into the next.
        CommonState state;
        state.ActivePrinter = before;
        state.Printer = c.remembered;
        state.PrinterWindowAnswered = c.answered;
        EXPECT_EQ(ApplyPrinterChoice(state, TwoPrinters()), c.found) << c.what;
        const PrinterChoice& a = state.ActivePrinter;
        EXPECT_EQ(a.DeviceName, c.current.DeviceName) << c.what;
        EXPECT_EQ(a.PaperSize, c.current.PaperSize) << c.what;
        EXPECT_EQ(a.PaperBin, c.current.PaperBin) << c.what;
        EXPECT_EQ(a.Copies, c.current.Copies) << c.what;
        EXPECT_EQ(a.Orientation, c.current.Orientation) << c.what;
    }
}

TEST(PrinterList, NoPrinterAtAllIsThePdfFilePrinter) {
    const PrinterList none;
    // With no printers installed, even an empty name counts as the PDF file printer, and
    // SelectPrinter falls back to it for a name that is not installed.
    EXPECT_TRUE(IsPdfFilePrinter(QString(), none));
    EXPECT_EQ(SelectPrinter(none, QStringLiteral("Office")).DeviceName, PdfFilePrinterName);
    // With printers installed, an empty or real name is not the PDF printer, but the PDF printer's
    // own name still is.
    EXPECT_FALSE(IsPdfFilePrinter(QString(), TwoPrinters()));
    EXPECT_FALSE(IsPdfFilePrinter(QStringLiteral("Office"), TwoPrinters()));
    EXPECT_TRUE(IsPdfFilePrinter(PdfFilePrinterName, TwoPrinters()));
}

TEST(PaperCodes, ListsAndCodesOutOfRange) {
    // The 16 size texts end with the entry for code 0, to which out-of-range sizes are shown.
    EXPECT_EQ(PaperSizeTexts().size(), 16u);
    EXPECT_EQ(PaperSizeTexts().back().Code, 0);
    EXPECT_EQ(PaperBinTexts().size(), 13u);
    for (int code : {-1, 16, 20})
        EXPECT_EQ(ShownPaperSize(code), 0) << code;
    for (int code : {-1, 15, 99})
        EXPECT_EQ(ShownPaperBin(code), 0) << code;
    // Bins 12 and 13 have no text: shown as "その他(不明)".
    EXPECT_EQ(PaperBinText(12), QStringLiteral("その他(不明)"));
    // The lookup also runs from text back to code, and the unknown text maps to 0.
    EXPECT_EQ(PaperSizeOfText(QStringLiteral("A3、297 x 420 mm")), 8);
    EXPECT_EQ(PaperSizeOfText(QStringLiteral("その他(不明)")), 0);
    EXPECT_EQ(PaperBinOfText(QStringLiteral("カセットカートリッジ")), 14);
}

} // namespace
