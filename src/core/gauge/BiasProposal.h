// Proposed bias (zero) corrections of a gauge set. A constant offset in one
// survey tilts its whole profile; over a stable zone of depths, where the
// ground does not move, the inclinometer's displacement should not lean and
// the strain gauge's change should be zero. The lean (least-squares slope) or
// the mean change there gives the offset, and the correction that removes it.
#pragma once

#include "gauge/EvaluationInput.h"

#include <QString>
#include <optional>
#include <vector>

// The stable zone as asked for, in metres of depth; an unset bound takes the
// default: from 5 m above the deepest depth down to the deepest depth.
struct StableZone {
    std::optional<double> From;
    std::optional<double> To;
};

struct BiasProposalRow {
    int DateIndex = 0; // 1-based, never the reference
    int Direction = 0; // 0 A, 1 B
    double Bias = 0;   // e, reading units
    float CorrectionNow = 0;      // R(j,0,2d)
    float CorrectionProposed = 0; // CorrectionNow - e
    // Inclinometer: the zone's least-squares tilt of displacement, mm per 10 m;
    // strain gauge: the zone's mean change, μ-strain. Before and after the
    // proposed correction (after: recalculated with it).
    double ZoneBefore = 0;
    double ZoneAfter = 0;
    // What the bias cannot explain: the root mean square of the zone's
    // displacements about their line (mm) or of its changes about their mean (μ).
    double ZoneRms = 0;
};

struct BiasProposals {
    QString Error; // a zone of fewer than three depths, no date but the reference, ...
    bool Inclinometer = false;
    double ZoneFrom = 0; // m, the zone used
    double ZoneTo = 0;
    std::vector<int> ZoneDepths; // 1-based depth indices inside the zone
    // Every date but the reference, in order, each with direction A then B.
    std::vector<BiasProposalRow> Rows;
};

// The least number of depths a stable zone must hold.
inline constexpr int MinStableDepths = 3;

BiasProposals ProposeBiasCorrections(const EvaluationInput& input, const StableZone& zone = {});

// Writes the proposed correction of every chosen row (chosen[k] for Rows[k];
// rows beyond chosen are left) into R(j,0,2d) and nothing else. Returns the
// number of corrections written.
int ApplyBiasProposals(GaugeSet& gauge, const BiasProposals& proposals,
                       const std::vector<bool>& chosen);
