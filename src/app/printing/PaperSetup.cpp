/*
 * Opens either the program's printer window or the system page set-up. After the program's window,
 * it applies the remembered printer choice and tells the user when another printer had to be used.
 * The system path writes only state.ActivePrinter; after the program's window, applying the choice
 * is left to ApplyPrinterChoice.
 */
#include "printing/PaperSetup.h"

#include "state/CommonState.h"
#include "state/ApplyPrinterChoice.h"
#include "printing/FrmPDialog.h"
#include "render/SystemPrinters.h"

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

QString MissingPrinterMessage(const CommonState& state) {
    const QString& remembered = state.Printer.DeviceName;
    // Empty means there is nothing to tell: either no remembered name, or the current printer
    // carries that name.
    if (remembered.isEmpty() || state.ActivePrinter.DeviceName == remembered) return {};
    return QStringLiteral("プリンタ「%1」が見つかりません。\n既定のプリンタ「%2」を使います。")
        .arg(remembered, state.ActivePrinter.DeviceName);
}

void ApplyPrinterChoiceAndTell(CommonState& state, const PrinterList& printers, QWidget* parent) {
    // The box appears only when ApplyPrinterChoice returns false; its text comes from
    // MissingPrinterMessage.
    if (!ApplyPrinterChoice(state, printers)) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("プリンタ設定"),
                        MissingPrinterMessage(state), QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("MissingPrinterBox"));
        box.exec();
    }
}

namespace {

// The system's own page set-up on the default printer.
void SystemPageSetup(CommonState& state, QWidget* parent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without a default printer nothing opens and nothing changes.
    if (info.isNull()) return;
    QPrinter printer(info);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    // After OK, the current printer takes the default printer's name, paper code, bin code and
    // orientation; copies and the remembered choice are left untouched.
    PrinterChoice& current = state.ActivePrinter;
    current.DeviceName = info.printerName();
    current.PaperSize = PaperCodeOfPageSize(printer.pageLayout().pageSize());
    current.PaperBin = BinCodeOfSource(printer.paperSource());
    current.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

} // namespace

void ShowPaperSetup(CommonState& state, QWidget* parent) {
    // Any value other than 1 uses the system page set-up.
    if (state.NewPrinterHandling != 1) {
        SystemPageSetup(state, parent);
        return;
    }
    FrmPDialog window(state, parent);
    window.exec();
    // The choice is applied whether the window ended with OK, Cancel or its close box, using the
    // same printer list the window showed.
    ApplyPrinterChoiceAndTell(state, window.Printers(), parent);
}
