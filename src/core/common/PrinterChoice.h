// The printer and paper the user chose, remembered in the settings file.
#pragma once

#include <QString>

struct PrinterChoice {
    QString DeviceName;
    int PaperSize = 9; // Windows paper code (9 = A4)
    int PaperBin = 7;  // Windows bin code (7 = automatic)
    int Copies = 1;
    int Orientation = 1; // 1 portrait, 2 landscape
};
