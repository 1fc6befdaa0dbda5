// What the gauge jobs share to take their input: a state set up for the
// instrument a file holds, the check that a file is gauge data, and the read
// that tells faults and cuts.
#pragma once

#include "CliLimits.h"

#include <QString>
#include <memory>

struct CommonState;
struct ReadCut;

namespace cli {

// A fresh state set up for the instrument the file holds, as the launcher
// sets it up for a gauge job.
std::unique_ptr<CommonState> GaugeStateFor(const QString& path, const Limits& limits);

// A file that tells by its tag that it holds no gauge data gets a message
// naming what it is; false then.
bool IsGaugeInput(const QString& path, const char* job);

// Reads a gauge file without the stratum file it names (ReadGaugeFileAlone);
// faults and a cut read are told. False on a fault.
bool ReadGauge(CommonState& state, const QString& path, ReadCut& cut);

} // namespace cli
