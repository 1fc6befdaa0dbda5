// What a gauge data file holds: the data set, the settings of its figure, the
// calibration values, the water-level file of the borehole and the style rows
// it carries (rows 0 to 5 and the draw flag of the time-series panel row).
// GaugeFileContent owns them (what a reader returns); GaugeFileView looks at
// them where they are kept (what a writer and the change check take).
#pragma once

#include "common/PlotDefaults.h"
#include "common/RowStyle.h"
#include "gauge/GaugePlotSettings.h"
#include "gauge/GaugeSet.h"

#include <QString>

struct GaugeFileView {
    const GaugeSet& Data;
    const GaugePlotSettings& Plot;
    float StrCoefficent;  // calibration of the pipe strain gauge
    float TiltCoefficent; // calibration of the inclinometer
    const QString& WaterLevelFile;
    const RowStyleTable& RowStyles;
};

struct GaugeFileContent {
    GaugeSet Data;
    GaugePlotSettings Plot;
    float StrCoefficent = 1.0f;
    float TiltCoefficent = 0.02f;
    QString WaterLevelFile;
    RowStyleTable RowStyles = BuiltInRowStyles();

    GaugeFileView View() const {
        return {Data, Plot, StrCoefficent, TiltCoefficent, WaterLevelFile, RowStyles};
    }
};
