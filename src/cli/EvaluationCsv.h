// The evaluation of a gauge set as CSV for the command line: a header row of
// column names, dates as calc writes them, directions A and B, and numbers
// with the digits of their column (see CsvNumber).
#pragma once

#include "gauge/BiasProposal.h"
#include "gauge/CheckValues.h"
#include "gauge/FaceDisplacements.h"
#include "gauge/MovementAssessment.h"

#include <QString>

struct GaugeSet;

QString CheckValuesCsv(const CheckValues& values, const GaugeSet& gauge);
QString FaceDisplacementsCsv(const FaceDisplacements& faces, const GaugeSet& gauge);
QString BiasProposalsCsv(const BiasProposals& proposals, const GaugeSet& gauge);
QString MovementCsv(const MovementAssessment& assessment);
