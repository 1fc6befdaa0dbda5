// The printed tables of the evaluation of a gauge set: check values, face
// displacements, proposed bias corrections and the movement assessment, each as a title,
// lines of notes, columns and rows of texts, so that the command line's PDF
// and the evaluation window's printing show the same page.
#pragma once

#include "gauge/BiasProposal.h"
#include "gauge/CheckValues.h"
#include "gauge/FaceDisplacements.h"
#include "gauge/MovementAssessment.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct GaugeSet;

// What the tables name besides the values: the set (survey name, borehole
// number, dates, depths), its instrument and the names of directions A and B.
struct EvaluationSource {
    const GaugeSet* Gauge = nullptr;
    bool Inclinometer = false;
    std::array<QString, 2> DirectionTexts;
};

struct EvaluationColumn {
    QString Head;
    QString Unit; // second head line; may be empty
    double WidthMm = 20;
    bool Numeric = true; // numbers stand right, texts centred
};

struct EvaluationTable {
    QString Title;
    QStringList Notes; // lines under the title: survey, borehole, what was used
    std::vector<EvaluationColumn> Columns;
    std::vector<QStringList> Cells; // one text per column
    std::vector<bool> Marked;       // rows printed with a mark (flags, candidates)
};

EvaluationTable CheckValuesTable(const CheckValues& values, const EvaluationSource& source);
// One row per date and depth, the faces and their combination of direction A
// beside those of direction B.
EvaluationTable FaceDisplacementTable(const FaceDisplacements& faces,
                                      const EvaluationSource& source);
EvaluationTable BiasProposalTable(const BiasProposals& proposals, const EvaluationSource& source);
EvaluationTable MovementTable(const MovementAssessment& assessment,
                              const EvaluationSource& source,
                              const StrainRateThresholds& thresholds);
