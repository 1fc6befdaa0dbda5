// The paper button of every window that prints ("用紙設定(&F)", "用紙設定(&P)",
// the menu "プリンタ設定(&S)"): the printer window, then the choice applied to
// the current printer.
#pragma once

#include <QString>

class QWidget;
struct CommonState;
struct PrinterList;

// Opens the printer window modally (the system's page set-up where the
// program's own printer handling is off) and applies the choice.
void ShowPaperSetup(CommonState& state, QWidget* parent);

// ApplyPrinterChoice with the system's printers; tells the user when the
// remembered printer is no longer installed and the default printer is used.
void ApplyPrinterChoiceAndTell(CommonState& state, const PrinterList& printers, QWidget* parent);

// After ApplyPrinterChoice: the message for a remembered printer that is gone
// (another printer is current); empty when the remembered printer is current.
QString MissingPrinterMessage(const CommonState& state);
