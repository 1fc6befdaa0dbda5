// The evaluation of the open gauge set: its input and table source taken from
// the common state, and applying chosen bias proposals to the open set.
#pragma once

#include "gauge/BiasProposal.h"
#include "gauge/EvaluationInput.h"
#include "reports/EvaluationTables.h"

#include <vector>

struct CommonState;

// The open set, the instrument of DrawKind, its calibration value and the
// reference date of the figure settings (an unset reference counts as 1, as
// the plot settings window sets it).
EvaluationInput EvaluationInputOf(const CommonState& state);
EvaluationSource EvaluationSourceOf(const CommonState& state);

// Writes the chosen proposals' corrections into the open set and nothing else.
// The gauge window sees the set as changed until it is saved; closing without
// saving drops the corrections. Returns the number written.
int ApplyBiasProposals(CommonState& state, const BiasProposals& proposals,
                       const std::vector<bool>& chosen);
