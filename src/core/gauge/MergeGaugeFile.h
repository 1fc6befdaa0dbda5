// Appending the measurements of a second gauge file to the open data set:
// new dates after the last one in use, readings stored by depth row number.
#pragma once

#include "common/DataLimits.h"
#include "common/FileError.h"
#include "gauge/GaugeSet.h"

#include <QString>
#include <optional>

// A message box the window shows after the merge (text and title).
struct MergeMessage {
    QString text;
    QString title;
};

struct GaugeMergeResult {
    MaybeFileError error;                // the file could not be opened, or a fault ended the merge
    std::optional<MergeMessage> message; // the limits message when the merge hit MaxFiles/MaxDepth
    int datesAdded = 0;
};

// Merges the file into the data set (sized from the limits when it has no
// arrays yet). Depths, header and draw flags of the open set stay as they
// are; readings that cannot be converted are skipped. A date that cannot be
// read is a fault naming its position in the file; after any fault the open
// set is as it was. Dates merged before a limit stay, with the limits
// message. DateCount is updated.
GaugeMergeResult MergeGaugeFile(GaugeSet& data, const DataLimits& limits, const QString& path);

// "データの最大深度は 200点、最大回数は 500回です。"
QString GaugeLimitsText(int maxDepth, int maxFiles);
