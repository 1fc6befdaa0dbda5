#include "gauge/GaugeEntryChanges.h"

#include "state/CommonState.h"

void GaugeEntryChanges::Take(const CommonState& state) {
    const GaugeSet& g = state.GaugeData;
    survey_ = g.SurveyName;
    borehole_ = g.BoreholeNo;
    memo_ = g.Memo;
    drilled_ = g.DrilledLength;
    ground_ = g.GroundHeight;
    depths_ = g.D;
    dates_ = g.T;
    flags_ = g.F;
    readings_ = g.R;
    waterLevelFile_ = state.WaterLevelFile;
    strain_ = state.StrCoefficent;
    tilt_ = state.TiltCoefficent;
    plot_ = state.GaugePlot;
    rows_ = state.RowStyles;
}

bool GaugeEntryChanges::Changed(const CommonState& state) const {
    const GaugeSet& g = state.GaugeData;
    return survey_ != g.SurveyName || borehole_ != g.BoreholeNo || memo_ != g.Memo ||
           drilled_ != g.DrilledLength || ground_ != g.GroundHeight || depths_ != g.D ||
           dates_ != g.T || flags_ != g.F || !(readings_ == g.R) ||
           waterLevelFile_ != state.WaterLevelFile || strain_ != state.StrCoefficent ||
           tilt_ != state.TiltCoefficent || !(plot_ == state.GaugePlot) || rows_ != state.RowStyles;
}
