// The evaluation's input taken from the common state: the open set, the
// instrument's calibration value and the reference date as the plot settings
// window would set it.
#include "state/CommonState.h"
#include "state/Evaluation.h"

#include <gtest/gtest.h>

namespace {

TEST(EvaluationOfState, InstrumentCalibrationAndReference) {
    const struct {
        int drawKind;
        int reference;
        float calibration;
        int expectedReference;
    } cases[] = {
        {0, 0, 2.5f, 1}, // an unset reference counts as the first date
        {1, 0, 0.03f, 1},
        {1, 4, 0.03f, 4},
    };
    for (const auto& c : cases) {
        CommonState s;
        s.DrawKind = c.drawKind;
        s.StrCoefficent = 2.5f;
        s.TiltCoefficent = 0.03f;
        s.GaugePlot.DateNo = {c.reference, 1, 0};
        s.Styles.DirectionTexts[0] = QStringLiteral("Ａ軸");
        const EvaluationInput input = EvaluationInputOf(s);
        EXPECT_EQ(input.Data, &s.GaugeData);
        EXPECT_EQ(input.Instrument, c.drawKind);
        EXPECT_EQ(input.Calibration, c.calibration);
        EXPECT_EQ(input.Reference, c.expectedReference);
        EXPECT_EQ(s.GaugePlot.DateNo[0], c.reference); // the state is not changed
        const EvaluationSource source = EvaluationSourceOf(s);
        EXPECT_EQ(source.Inclinometer, c.drawKind == 1);
        EXPECT_EQ(source.DirectionTexts[0], QStringLiteral("Ａ軸"));
    }
}

} // namespace
