// Editing the stratum table in the stratum editor: inserting and deleting a
// layer through the overflow slot, and the name a classification is saved as.
#pragma once

#include "plotsettings/StratumTable.h"

#include <QString>

// Moves slots k to 19 one slot down (slot 19 into the overflow slot); slot k
// keeps its layer, which then stands twice.
void InsertStratumLayer(StratumTable& table, int k);
// Moves slots k + 1 to 20 one slot up (the overflow slot back into slot 19)
// and empties the overflow slot.
void DeleteStratumLayer(StratumTable& table, int k);

// The path a classification chosen in the save dialog is written to: a file
// name whose extension is not exactly "CLM" gets ".CLM" in place of its
// extension (appended when the name has no point). The folder is kept as it
// is, points and all.
QString StratumSavePath(const QString& chosen);
