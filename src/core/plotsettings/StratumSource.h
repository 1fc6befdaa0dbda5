// Where the stratum table in memory came from and whether the user changed it:
// the only file the program may write the table to is the one it was read from
// or the one the user chose in a file dialog, never a name taken from a data file.
#pragma once

#include <QString>

struct StratumSource {
    // Absolute path of the stratum file the table was read from or the user
    // chose in a dialog; empty when the table belongs to no file.
    QString File;
    // The user changed the table (stratum editor, plot settings) since it was
    // last read or saved.
    bool Edited = false;
};
