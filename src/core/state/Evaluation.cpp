/*
 * Builds the evaluation's input and table source from the common state and passes chosen bias
 * proposals on to the open gauge set. DrawKind 1 counts as the inclinometer and any other value as
 * the pipe strain gauge.
 */
#include "state/Evaluation.h"

#include "state/CommonState.h"

EvaluationInput EvaluationInputOf(const CommonState& state) {
    EvaluationInput input;
    input.Data = &state.GaugeData;
    input.Instrument = state.DrawKind == 1 ? 1 : 0;
    input.Calibration = input.Instrument == 1 ? state.TiltCoefficent : state.StrCoefficent;
    // A reference number of 0 means none was chosen, and the first measurement is used in its
    // place.
    input.Reference = state.GaugePlot.DateNo[0] == 0 ? 1 : state.GaugePlot.DateNo[0];
    return input;
}

EvaluationSource EvaluationSourceOf(const CommonState& state) {
    EvaluationSource source;
    source.Gauge = &state.GaugeData;
    source.Inclinometer = state.DrawKind == 1;
    source.DirectionTexts = {state.Styles.DirectionTexts[0], state.Styles.DirectionTexts[1]};
    return source;
}

int ApplyBiasProposals(CommonState& state, const BiasProposals& proposals,
                       const std::vector<bool>& chosen) {
    return ApplyBiasProposals(state.GaugeData, proposals, chosen);
}
