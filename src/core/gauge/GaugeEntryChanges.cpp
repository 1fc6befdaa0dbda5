#include "gauge/GaugeEntryChanges.h"

void GaugeEntryChanges::Take(const GaugeFileView& file) {
    const GaugeSet& g = file.Data;
    survey_ = g.SurveyName;
    borehole_ = g.BoreholeNo;
    memo_ = g.Memo;
    drilled_ = g.DrilledLength;
    ground_ = g.GroundHeight;
    depths_ = g.D;
    dates_ = g.T;
    flags_ = g.F;
    readings_ = g.R;
    waterLevelFile_ = file.WaterLevelFile;
    strain_ = file.StrCoefficent;
    tilt_ = file.TiltCoefficent;
    plot_ = file.Plot;
    rows_ = file.RowStyles;
}

bool GaugeEntryChanges::Changed(const GaugeFileView& file) const {
    const GaugeSet& g = file.Data;
    return survey_ != g.SurveyName || borehole_ != g.BoreholeNo || memo_ != g.Memo ||
           drilled_ != g.DrilledLength || ground_ != g.GroundHeight || depths_ != g.D ||
           dates_ != g.T || flags_ != g.F || !(readings_ == g.R) ||
           waterLevelFile_ != file.WaterLevelFile || strain_ != file.StrCoefficent ||
           tilt_ != file.TiltCoefficent || !(plot_ == file.Plot) || rows_ != file.RowStyles;
}
