// Starting a fresh gauge data set: arrays sized from the limits, header and
// attached files emptied, the figure settings of new data.
#pragma once

struct CommonState;

// Rows 0 to 5 of the style table as the gauge window sets them when it loads:
// solid, width 1, mark "●" of 5 pt, not drawn, colours 12, 10, 4, 3, 12, 10.
void ResetGaugeRowStyles(CommonState& state);

// New data: sizes GaugeData from MaxFiles and MaxDepth (every draw flag 1),
// empties the header, the attached file names, the stratum table and
// CurrentGaugeFile, and sets the new-data values of the plot settings.
void StartNewGaugeData(CommonState& state);

// What the gauge window does when it opens: row styles, then new data.
void StartGaugeJob(CommonState& state);
