#include "state/ApplyPrinterChoice.h"

#include "state/CommonState.h"

bool ApplyPrinterChoice(CommonState& state, const PrinterList& printers) {
    if (state.PrinterWindowAnswered == 0) return true;
    bool found = false;
    state.ActivePrinter = FollowPrinterChoice(state.Printer, printers, &found);
    return found;
}
