// What the gauge file keeps of the open data set (header, depths, dates,
// draw flags, readings, figure settings, water-level file and calibration),
// as it stood when it was last opened, started or saved: closing, New and
// Open ask to save only when it changed since.
#pragma once

#include "common/RowStyle.h"
#include "common/ZeroedArray.h"
#include "gauge/GaugeFileContent.h"
#include "gauge/GaugePlotSettings.h"

#include <QString>
#include <vector>

class GaugeEntryChanges {
public:
    // The data set as it stands now is the saved one.
    void Take(const GaugeFileView& file);
    // Whether anything the file keeps differs from what was taken. The counts
    // of depths and dates are left out: they follow the depths and dates
    // (moving to an empty column counts one more date without a change).
    bool Changed(const GaugeFileView& file) const;

private:
    QString survey_, borehole_, memo_, waterLevelFile_;
    float drilled_ = 0, ground_ = 0, strain_ = 0, tilt_ = 0;
    std::vector<float> depths_;
    std::vector<double> dates_;
    std::vector<int> flags_;
    ZeroedArray<float> readings_;
    GaugePlotSettings plot_;
    RowStyleTable rows_;
};
