// The settings file STRSET.INI and the start-up sequence that reads it.
#include "state/Settings.h"
#include "state/CommonState.h"
#include "common/Cp932Codec.h"
#include "state/MemoryLimits.h"
#include "state/Startup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

// Points ProgramFolder at a temporary folder, with a trailing separator, so every read and write
// uses STRSET.INI there.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        state_.ProgramFolder = dir_.path() + QLatin1Char('/');
    }
    QString Path() const { return dir_.filePath(QStringLiteral("STRSET.INI")); }
    void Put(const QByteArray& bytes) const {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Fails the test if the text cannot be encoded as CP932, so each case is written in the file's
    // own encoding.
    void PutText(const QString& text) const {
        QByteArray bytes;
        ASSERT_FALSE(EncodeCp932(text, bytes).has_value());
        Put(bytes);
    }
    // Returns empty bytes when the file cannot be opened, so a missing file and an empty one look
    // alike here.
    QByteArray Contents() const {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    CommonState state_;
};

TEST_F(SettingsFile, FirstRunWritesEveryKeyWithItsDefault) {
    // With no settings file present, reading reports no error and leaves the defaults.
    EXPECT_FALSE(ReadSettings(state_).has_value()); // no file: nothing to report
    for (int handling : {0, 1}) {
        SCOPED_TRACE(handling);
        state_.NewPrinterHandling = handling;
        state_.Printer.DeviceName = QStringLiteral("PDF");
        ASSERT_FALSE(WriteSettings(state_).has_value());
        const QByteArray bytes = Contents();
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        // Chopping the final CRLF and splitting on LF leaves every line but the last with its CR;
        // handling 1 adds four printer lines to the 27, giving 31.
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        ASSERT_EQ(lines.size(), handling == 1 ? 31 : 27);
        const char* const first[] = {"MaxFiles=500\r",       "MaxDepth=200\r",
                                     "MaxWLdata=5000\r",     "TiltCoefficent=0.02\r",
                                     "StrCoefficent=1.00\r", "Scale=1/200\r"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lines[i], first[i]);
        EXPECT_EQ(DecodeCp932(lines[6]), QStringLiteral("Sakuzuchi0=歪量(μStrain)\r"));
        EXPECT_EQ(lines[15], "DayDrawWidth=4\r");
        EXPECT_EQ(lines[18], "RDScale=0.50\r");
        EXPECT_EQ(lines[22], "WLtype=3\r");
        EXPECT_EQ(lines[23], "WLcolor=9\r");
        // Without printer handling, TSDFixedTime is the last line and so loses its CR to the chop;
        // with it, printer lines follow.
        EXPECT_EQ(lines[26], handling == 1 ? "TSDFixedTime=12\r" : "TSDFixedTime=12");
        if (handling == 1) { EXPECT_EQ(lines[27], "ApliPrinter=PDF\r"); }
    }
}

TEST_F(SettingsFile, WrittenValuesReadBack) {
    state_.MaxDepth = 300;
    state_.TiltCoefficent = 0.05f;
    state_.Scale = 500;
    state_.Styles.DirectionTexts[4] = QStringLiteral("Ｘ軸");
    state_.Defaults.Zumei = QStringLiteral("地すべり変動図");
    state_.Defaults.RDScale = 1.25;
    state_.RowStyles[RainBarRow].Width = 5; // the rain bars
    state_.Printer = {QStringLiteral("事務所 プリンタ"), 12, 4, 3, 2};
    ASSERT_FALSE(WriteSettings(state_).has_value());

    // A fresh state with the same folder, so every value checked must have come from the file.
    CommonState back;
    back.ProgramFolder = state_.ProgramFolder;
    ASSERT_FALSE(ReadSettings(back).has_value());
    EXPECT_EQ(back.MaxDepth, 300);
    EXPECT_FLOAT_EQ(back.TiltCoefficent, 0.05f);
    EXPECT_EQ(back.Scale, 500);
    EXPECT_EQ(back.Styles.DirectionTexts[4], QStringLiteral("Ｘ軸"));
    EXPECT_EQ(back.Defaults.Zumei, QStringLiteral("地すべり変動図"));
    EXPECT_EQ(back.Defaults.RDScale, 1.25);
    EXPECT_EQ(back.RowStyles[RainBarRow].Width, 5);
    EXPECT_EQ(back.Printer.DeviceName, QStringLiteral("事務所 プリンタ"));
    EXPECT_EQ(back.Printer.PaperSize, 12);
    EXPECT_EQ(back.Printer.PaperBin, 4);
    EXPECT_EQ(back.Printer.Orientation, 2);
    // Copies was set to 2 but reads back as 1, because the file does not keep it.
    EXPECT_EQ(back.Printer.Copies, 1); // copies are not kept
}

TEST_F(SettingsFile, ReadsLinesAsTheProgramAlwaysHas) {
    struct Case {
        const char* name;
        QByteArray text;
        std::function<void(const CommonState&)> check;
    };
    QByteArray longFile;
    for (int i = 0; i < 101; ++i)
        longFile += "Unknown=1\r\n";
    const Case cases[] = {
        {"plain key", "MaxDepth=300\r\n", [](auto& s) { EXPECT_EQ(s.MaxDepth, 300); }},
        {"empty line ends reading", "MaxFiles=7\r\n\r\nMaxDepth=300\r\n",
         [](auto& s) {
             EXPECT_EQ(s.MaxFiles, 7);
             // The empty line stops reading, so MaxDepth on the line after it keeps its default of
             // 200.
             EXPECT_EQ(s.MaxDepth, 200);
         }},
        {"value cut at a second =", "Zumei=図=その他\r\n",
         [](auto& s) { EXPECT_EQ(s.Defaults.Zumei, QStringLiteral("図")); }},
        {"keys are case-sensitive", "maxdepth=300\r\nMAXFILES=9\r\n",
         [](auto& s) {
             // Lower- and upper-case spellings match no key, so both limits keep their defaults.
             EXPECT_EQ(s.MaxDepth, 200);
             EXPECT_EQ(s.MaxFiles, 500);
         }},
        {"key without = is skipped", "MaxDepth\r\nMaxFiles=7\r\n",
         [](auto& s) {
             EXPECT_EQ(s.MaxDepth, 200);
             EXPECT_EQ(s.MaxFiles, 7);
         }},
        {"integers round half to even", "MaxWLdata=100.5\r\nMaxDepth=101.5\r\nWLtype=2.5\r\n",
         [](auto& s) {
             // Halves round to even: 100.5 gives 100, 101.5 gives 102, and WLtype 2.5 gives line
             // style 2 for the water-level row.
             EXPECT_EQ(s.MaxWLdata, 100);
             EXPECT_EQ(s.MaxDepth, 102);
             EXPECT_EQ(s.RowStyles[WaterLevelRow].LineStyle, 2);
         }},
        {"leading number of a value", "TiltCoefficent=0.05mm\r\nRDScale=abc\r\n",
         [](auto& s) {
             EXPECT_FLOAT_EQ(s.TiltCoefficent, 0.05f);
             // A value with no leading number reads as 0 instead of keeping the default, unlike
             // Scale below.
             EXPECT_EQ(s.Defaults.RDScale, 0);
         }},
        {"scale from the third character", "Scale=1/500\r\n",
         [](auto& s) { EXPECT_EQ(s.Scale, 500); }},
        {"scale without a number keeps its value", "Scale=1/\r\n",
         [](auto& s) { EXPECT_EQ(s.Scale, 200); }},
        {"a scale the file would keep as 1/0 keeps its value", "Scale=e20.30\r\n",
         [](auto& s) { EXPECT_EQ(s.Scale, 200); }},
        {"limits that leave no room or overflow keep their value",
         "MaxDepth=0\r\nMaxFiles=-5\r\nMaxWLdata=99999999\r\n",
         [](auto& s) {
             // Zero, negative and overflowing limits are refused and each keeps its default.
             EXPECT_EQ(s.MaxDepth, 200);
             EXPECT_EQ(s.MaxFiles, 500);
             EXPECT_EQ(s.MaxWLdata, 5000);
         }},
        {"captions and direction texts", "Sakuzuchi2=経時図\r\nDirText0=北\r\nDirText3=西\r\n",
         [](auto& s) {
             EXPECT_EQ(s.Styles.DiagramCaptions[2], QStringLiteral("経時図"));
             EXPECT_EQ(s.Styles.DirectionTexts[2], QStringLiteral("北"));
             // DirText n lands in DirectionTexts[n + 2]: DirText0 goes to index 2 and DirText3 to
             // index 5.
             EXPECT_EQ(s.Styles.DirectionTexts[5], QStringLiteral("西"));
         }},
        {"printer keys", "ApliPrinter=PDF\r\nApliPSize=13\r\nApliPBin=14\r\nApliPOrient=2\r\n",
         [](auto& s) {
             EXPECT_EQ(s.Printer.DeviceName, QStringLiteral("PDF"));
             EXPECT_EQ(s.Printer.PaperSize, 13);
             EXPECT_EQ(s.Printer.PaperBin, 14);
             EXPECT_EQ(s.Printer.Orientation, 2);
         }},
        {"lone line feeds end lines too", "MaxFiles=7\nMaxDepth=300\n",
         [](auto& s) {
             EXPECT_EQ(s.MaxFiles, 7);
             EXPECT_EQ(s.MaxDepth, 300);
         }},
        {"only the first 101 lines count", longFile + "MaxDepth=300\r\n",
         [](auto& s) { EXPECT_EQ(s.MaxDepth, 200); }},
        {"plot defaults beyond 10 m of paper per unit keep their value",
         "DayDrawWidth=1E30\r\nRDScale=-1E38\r\nScale=1/0.01\r\n",
         [](auto& s) {
             // Values beyond the allowed range, whether huge or hugely negative, leave the
             // defaults 4, 0.5 and 200.
             EXPECT_EQ(s.Defaults.DayDrawWidth, 4);
             EXPECT_EQ(s.Defaults.RDScale, 0.5);
             EXPECT_EQ(s.Scale, 200);
         }},
        {"a text longer than 64 KiB keeps its value",
         "Zumei=" + QByteArray(70000, 'x') + "\r\nWLForm=0.00\r\n",
         [](auto& s) {
             // The overlong text is refused, yet reading goes on, as the WLForm on the next line
             // is still taken.
             EXPECT_EQ(s.Defaults.Zumei, QStringLiteral("変動図"));
             EXPECT_EQ(s.Defaults.WLForm, QStringLiteral("0.00"));
         }},
    };
    // Each case overwrites the file and reads into a fresh state, so no case sees another's
    // values; reading never reports an error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutText(QString::fromUtf8(c.text));
        CommonState s;
        s.ProgramFolder = state_.ProgramFolder;
        ASSERT_FALSE(ReadSettings(s).has_value());
        c.check(s);
    }
}

// A fixed sequence of 4096 bytes followed by keys with broken values: reading reports no error and
// every limit keeps its default.
TEST_F(SettingsFile, GarbageKeepsTheDefaults) {
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + 13) % 256);
    garbage += "\r\nMaxDepth=\xff\xfe\x00\x81=\r\nScale=\x82\r\n";
    Put(garbage);
    ASSERT_FALSE(ReadSettings(state_).has_value());
    EXPECT_EQ(state_.MaxFiles, 500);
    EXPECT_EQ(state_.MaxDepth, 200);
    EXPECT_EQ(state_.MaxWLdata, 5000);
    EXPECT_EQ(state_.Scale, 200);

    // A broken double-byte code keeps the text held, so that the file can be saved again.
    Put("Zumei=\x82\r\nMaxDepth=300\r\n");
    // The value after the broken text is still read, Zumei keeps its default, and the settings can
    // then be written back.
    ASSERT_FALSE(ReadSettings(state_).has_value());
    EXPECT_EQ(state_.MaxDepth, 300);
    EXPECT_EQ(state_.Defaults.Zumei, QStringLiteral("変動図"));
    EXPECT_FALSE(WriteSettings(state_).has_value());
}

// A character that CP932 cannot encode fails the save, the error names the file, and the old file
// keeps its bytes.
TEST_F(SettingsFile, FailedSaveLeavesTheOldFile) {
    Put("MaxDepth=300\r\n");
    state_.Defaults.Zumei = QStringLiteral("図😀"); // not in CP932
    const MaybeFileError error = WriteSettings(state_);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, Path());
    EXPECT_EQ(Contents(), "MaxDepth=300\r\n");

    // A folder that does not exist also makes the save report an error.
    state_.ProgramFolder = dir_.filePath(QStringLiteral("missing/"));
    EXPECT_TRUE(WriteSettings(state_).has_value());
}

TEST_F(SettingsFile, StartupRunsInItsOrder) {
    PutText(QStringLiteral(
        "MaxWLdata=100\r\nSakuzuchi1=柱状図\r\nDirText2=Ｐ軸\r\nApliPrinter=Remembered\r\n"));
    // The folder is cleared and stale values are set, so each check below shows what start-up
    // itself did.
    state_.ProgramFolder.clear();
    // The file has no MaxDepth, so seeing 200 afterwards shows the built-in defaults were applied
    // before the file was read.
    state_.MaxDepth = 42; // from an earlier run: the built-in defaults come first
    state_.CurrentGaugeFile = QStringLiteral("old.STE");
    state_.RowsInUse = 3;

    int applied = 0;
    StartupEnvironment env;
    env.programFolder = dir_.path(); // no separator yet
    env.systemPrinter = PrinterChoice{QStringLiteral("System"), 12, 1, 9, 2};
    // The printer callback must run once, after the settings file is read, as the remembered
    // device name shows, and while PrinterWindowAnswered is 1.
    env.applyPrinterChoice = [&applied](CommonState& s) {
        ++applied;
        EXPECT_EQ(s.PrinterWindowAnswered, 1);
        EXPECT_EQ(s.Printer.DeviceName, QStringLiteral("Remembered")); // after the settings file
    };
    EXPECT_FALSE(RunStartup(state_, env).has_value());

    EXPECT_EQ(applied, 1);
    EXPECT_EQ(state_.PrinterWindowAnswered, 0);
    EXPECT_EQ(state_.NewPrinterHandling, 1);
    // The folder is given without a separator, and start-up adds one.
    EXPECT_EQ(state_.ProgramFolder, dir_.path() + QLatin1Char('/'));
    // MaxWLdata=100 from the file gives a series buffer of 111.
    EXPECT_EQ(state_.SeriesBufferSize(), 111);
    EXPECT_EQ(state_.MaxDepth, 200);
    // The paper size comes from the system printer, while the device name comes from the file.
    EXPECT_EQ(state_.Printer.PaperSize, 12); // from the system printer
    EXPECT_EQ(state_.Printer.Copies, 1);
    // The tables filled after reading keep what the file replaced.
    EXPECT_EQ(state_.Styles.DiagramCaptions[1], QStringLiteral("柱状図"));
    // DirText2 lands in DirectionTexts[4], the same +2 shift as in the reading cases.
    EXPECT_EQ(state_.Styles.DirectionTexts[4], QStringLiteral("Ｐ軸"));
    EXPECT_EQ(state_.Styles.NumberFormats[2], QStringLiteral("0.00"));
    const int colours[] = {12, 10, 4, 3, 12, 10};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(state_.RowStyles[i].ColorIndex, colours[i]) << i;
    // Start-up forgets the current gauge file and sets the rows in use to 14.
    EXPECT_TRUE(state_.CurrentGaugeFile.isEmpty());
    EXPECT_EQ(state_.RowsInUse, 14);

    // Before version 5 the remembered printer is not applied.
    env.os = OsVersion{4, 10};
    CommonState old;
    RunStartup(old, env);
    EXPECT_EQ(old.NewPrinterHandling, 0);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(NewPrinterHandlingFor(OsVersion{5, 0}), 1);
}

TEST(ChooseJob, SetsWhatTheJobWindowExpects) {
    struct Case {
        int index;
        QString extension;
        QString directionA, directionB;
        int seriesKind;
    };
    // Index 0 copies direction texts 2 and 3, index 1 copies 4 and 5 and switches to TLE, and the
    // rest clear them; SeriesKind becomes 0 for index 2, 2 for indices 3 and 4, and stays 1
    // otherwise.
    const Case cases[] = {
        {0, "STE", "Ｎ", "Ｅ", 1}, {1, "TLE", "Ａ軸", "Ｂ軸", 1}, {2, "STE", "", "", 0},
        {3, "STE", "", "", 2},     {4, "STE", "", "", 2},         {6, "STE", "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        CommonState s;
        s.SeriesKind = 1;
        s.GaugeExtension = QStringLiteral("STE");
        s.Styles.DirectionTexts = {"", "", "Ｎ", "Ｅ", "Ａ軸", "Ｂ軸"};
        ChooseJob(s, c.index);
        // The job and the draw kind both take the index as it stands.
        EXPECT_EQ(s.JobKind, Job(c.index));
        EXPECT_EQ(s.DrawKind, c.index);
        EXPECT_EQ(s.GaugeExtension, c.extension);
        EXPECT_EQ(s.Styles.DirectionTexts[0], c.directionA);
        EXPECT_EQ(s.Styles.DirectionTexts[1], c.directionB);
        EXPECT_EQ(s.SeriesKind, c.seriesKind);
    }
}

// Limits whose arrays would not fit a quarter of the memory fall back to the
// built-in ones, with a message naming them.
TEST(MemoryLimits, LimitsThatDoNotFitFallBack) {
    constexpr std::uint64_t GiB = 1ull << 30;
    struct Case {
        int maxFiles, maxDepth, maxWLdata;
        std::uint64_t memory;
        int wantFiles, wantDepth, wantWLdata;
        const char* named; // in the message; "" for none
    };
    // At 16 GiB the full files and depths do not fit, so they fall back to 500 and 200 and the
    // message names MaxFiles; at 4 MiB only MaxWLdata falls back; memory 0 means unknown, and
    // nothing changes.
    const Case cases[] = {
        {32767, 32767, 5000, 16 * GiB, 500, 200, 5000, "MaxFiles 32767"},
        {2000, 1000, 32767, 4 * GiB, 2000, 1000, 32767, ""},
        {1, 1, 32767, 4 << 20, 1, 1, 5000, "MaxWLdata 32767"},
        {32767, 32767, 32767, 0, 32767, 32767, 32767, ""}, // memory unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        CommonState s;
        s.MaxFiles = c.maxFiles;
        s.MaxDepth = c.maxDepth;
        s.MaxWLdata = c.maxWLdata;
        const QString message = FitLimitsToMemory(s, c.memory);
        EXPECT_EQ(s.MaxFiles, c.wantFiles);
        EXPECT_EQ(s.MaxDepth, c.wantDepth);
        EXPECT_EQ(s.MaxWLdata, c.wantWLdata);
        // The message is empty exactly when nothing is named; the contains check only tells cases
        // apart when a name is given.
        EXPECT_EQ(message.isEmpty(), *c.named == 0);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.named))) << message.toStdString();
    }
    // The gauge arrays for 32767 files of 32767 depths take over 40 GiB, far beyond a quarter of
    // 16 GiB, which is why the first case falls back.
    EXPECT_GT(GaugeArrayBytes(32767, 32767), 40 * GiB);
}

} // namespace
