// The gauge parts of the common state handed to the gauge room: the file
// content as a view or taken out as a value and put back, and the parts the
// entry field book edits.
#pragma once

#include "gauge/GaugeEntry.h"
#include "gauge/GaugeFileContent.h"

struct CommonState;

// The open data set and what its file keeps with it, where the state keeps them.
GaugeFileView GaugeFileOf(const CommonState& state);

// Moves the open data set and what its file keeps out of the state (the
// state's data set is left empty until PutGaugeFile gives it back).
GaugeFileContent TakeGaugeFile(CommonState& state);
// Stores the content into the state.
void PutGaugeFile(CommonState& state, GaugeFileContent content);

// The state's parts the entry field book works on; they stay in the state.
GaugeEntryParts GaugeEntryPartsOf(CommonState& state);
