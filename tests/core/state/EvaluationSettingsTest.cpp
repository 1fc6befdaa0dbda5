// The evaluation's settings in STRSET.INI: the check-value flag factor and the
// strain rates of 確定, 準確定 and 潜在. An old file without them gives the
// built-in values; they are written only when changed, after every other key,
// which stays byte for byte as it was.
#include "state/CommonState.h"
#include "state/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(EvaluationSettings, ReadFromTheFileAndWrittenOnlyAwayFromTheirDefaults) {
    const EvaluationSettings builtIn;
    EXPECT_EQ(builtIn.CheckFlagFactor, 3);
    EXPECT_EQ(builtIn.StrainRates.Confirmed, 5000);
    EXPECT_EQ(builtIn.StrainRates.Probable, 1000);
    EXPECT_EQ(builtIn.StrainRates.Latent, 100);

    // An old file: every other key read, the evaluation keeps its defaults.
    CommonState old;
    ApplySettingsText(old, QStringLiteral("MaxDepth=300\r\nTiltCoefficent=0.05\r\n"));
    EXPECT_EQ(old.MaxDepth, 300);
    EXPECT_TRUE(old.Evaluation == builtIn);
    const QString plain = SettingsText(old);
    for (const char* key : {"CheckFactor", "KakuteiRate", "JunkakuteiRate", "SenzaiRate"})
        EXPECT_FALSE(plain.contains(QLatin1String(key))) << key;

    CommonState set;
    ApplySettingsText(set, QStringLiteral("MaxDepth=300\r\nTiltCoefficent=0.05\r\n"
                                          "CheckFactor=2.5\r\nKakuteiRate=4000\r\n"
                                          "JunkakuteiRate=800.25\r\nSenzaiRate=80\r\n"));
    EXPECT_EQ(set.Evaluation.CheckFlagFactor, 2.5);
    EXPECT_EQ(set.Evaluation.StrainRates.Confirmed, 4000);
    EXPECT_EQ(set.Evaluation.StrainRates.Probable, 800.25);
    EXPECT_EQ(set.Evaluation.StrainRates.Latent, 80);
    const QString written = SettingsText(set);
    EXPECT_TRUE(written.startsWith(plain)); // every older key as it was
    EXPECT_EQ(written.mid(plain.size()),
              QStringLiteral("CheckFactor=2.5\r\nKakuteiRate=4000\r\nJunkakuteiRate=800.25\r\n"
                             "SenzaiRate=80\r\n"));
    CommonState back;
    ApplySettingsText(back, written);
    EXPECT_TRUE(back.Evaluation == set.Evaluation);

    // One changed value is the only one written; values that make no sense keep the default.
    CommonState one;
    ApplySettingsText(one, QStringLiteral("SenzaiRate=150\r\nCheckFactor=-1\r\nKakuteiRate=x\r\n"));
    EXPECT_EQ(one.Evaluation.CheckFlagFactor, 3);
    EXPECT_EQ(one.Evaluation.StrainRates.Latent, 150);
    EXPECT_EQ(one.Evaluation.StrainRates.Confirmed, 5000);
    const QString oneWritten = SettingsText(one);
    EXPECT_TRUE(oneWritten.endsWith(QStringLiteral("ApliPOrient=1\r\nSenzaiRate=150\r\n")))
        << oneWritten.right(80).toStdString();
    EXPECT_FALSE(oneWritten.contains(QStringLiteral("CheckFactor")));
}

} // namespace
