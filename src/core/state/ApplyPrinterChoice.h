// Making the printer all drawing and printing uses follow the printer choice
// remembered in the common state.
#pragma once

#include "printing/PrinterList.h"

struct CommonState;

// Makes state.ActivePrinter follow state.Printer (FollowPrinterChoice), only
// while PrinterWindowAnswered is 1. A remembered printer that is no longer
// installed leaves the default printer current with the remembered paper
// settings; returns false then.
bool ApplyPrinterChoice(CommonState& state, const PrinterList& printers);
