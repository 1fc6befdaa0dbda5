// The stratum file a gauge file names is read, but only a table the user
// changed is written, only as .CLM, and only to the file it came from or the
// one chosen in a dialog.
#include "core/gauge/GaugeFixtures.h"
#include "state/GaugeFiles.h"
#include "state/StratumSaving.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A gauge file with one depth and one date whose stratum field is `stratum`.
QString GaugeNaming(const QDir& dir, const QString& name, const QString& stratum) {
    auto s = NewGaugeState();
    s->GaugeData.DepthCount = 1;
    s->GaugeData.Depth(1) = 1;
    s->GaugeData.DateCount = 1;
    s->GaugeData.Date(1) = 45000.5;
    s->GaugePlot.StratumFile = stratum;
    s->GaugePlot.StratumDraw = 1;
    const QString path = dir.filePath(name);
    EXPECT_FALSE(WriteGaugeFile(*s, path));
    return path;
}

// A stratum file as another tool wrote it: valid, but not in the form this
// program writes, so any rewrite shows in its bytes.
const QByteArray ForeignClm = "1.50 , \"topsoil\"\r\n3.0,\"clay\"\r\n";

TEST(GaugeStratumFile, HostileStratumNamesAreNeverWritten) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    d.mkdir("data");
    const QDir data(d.filePath("data"));
    const QString outside = WriteBytes(d, "outside.CLM", ForeignClm);
    const QString csv = WriteBytes(data, "pairs.csv", "1,2\r\n3,4\r\n");
    const QString rock = WriteBytes(data, "rock.GAN", "2000 4.5 gravel\r\n");
    const QString log = WriteBytes(data, "empty.log", "");

    struct Case {
        const char* what;
        QString stratum; // as stored in the gauge file
        QString target;  // where it points
        bool edited;     // the user changed the table before saving
    };
    const Case cases[] = {
        {"absolute path of a new file", d.filePath("new.sh"), d.filePath("new.sh"), true},
        {"../ to an existing .CLM, unchanged table", "../outside.CLM", outside, false},
        {"an existing non-stratum file that parses as pairs", "pairs.csv", csv, true},
        {"a rock-column file of the other program", "rock.GAN", rock, true},
        {"an empty log", "empty.log", log, true},
        {"the output's own name", "out.STE", data.filePath("out.STE"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString in = GaugeNaming(data, "in.STE", c.stratum);
        const QString out = data.filePath("out.STE");
        QFile::remove(out);
        const QByteArray before = QFile::exists(c.target) ? FileBytes(c.target) : QByteArray();
        const bool existed = QFile::exists(c.target);

        auto s = NewGaugeState();
        ReadGaugeFile(*s, in); // reading may report the file; it must not trust it
        if (c.edited) {
            s->Stratum.StratumDepth[0] = 9;
            s->Stratum.StratumName[0] = "edited";
            NoteStratumTableEdited(*s);
        }
        ASSERT_FALSE(WriteGaugeFile(*s, out));

        if (c.target == out) {
            // The output is the gauge file itself, not a stratum table.
            EXPECT_TRUE(FileBytes(out).startsWith("\"STR002\""));
        } else {
            EXPECT_EQ(QFile::exists(c.target), existed);
            EXPECT_EQ(FileBytes(c.target), before);
        }
        // outside.CLM; pairs.csv, rock.GAN, empty.log, in.STE, out.STE: nothing else.
        EXPECT_EQ(d.entryList(QDir::Files).size() + data.entryList(QDir::Files).size(), 6);
    }
}

TEST(GaugeStratumFile, AnEditedTableGoesBackToTheClmItCameFrom) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString clm = WriteBytes(d, "BV.CLM", ForeignClm);
    const QString in = GaugeNaming(d, "in.STE", "BV.CLM");

    auto s = NewGaugeState();
    ASSERT_FALSE(ReadGaugeFile(*s, in));
    EXPECT_EQ(s->Stratum.StratumName[1], "clay");
    // Saved unchanged: the stratum file keeps its own bytes.
    ASSERT_FALSE(WriteGaugeFile(*s, d.filePath("a.STE")));
    EXPECT_EQ(FileBytes(clm), ForeignClm);

    s->Stratum.StratumName[1] = "sand";
    NoteStratumTableEdited(*s);
    ASSERT_FALSE(WriteGaugeFile(*s, d.filePath("b.STE")));
    EXPECT_TRUE(FileBytes(clm).startsWith("1.5,\"topsoil\"\r\n3,\"sand\"\r\n"));
    EXPECT_FALSE(s->StratumOrigin.Edited);
}

TEST(GaugeStratumFile, SavingByTheEditorTakesOnlyClmFiles) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    auto s = NewGaugeState();
    s->Stratum.StratumDepth[0] = 2;
    NoteStratumTableEdited(*s);

    EXPECT_TRUE(SaveStratumTable(*s)) << "no file chosen yet";
    for (const char* name : {"a.GAN", "a.txt", "a"}) {
        EXPECT_TRUE(SaveStratumTableAs(*s, d.filePath(name))) << name;
        EXPECT_FALSE(QFile::exists(d.filePath(name))) << name;
    }
    ASSERT_FALSE(SaveStratumTableAs(*s, d.filePath("new.clm")));
    EXPECT_TRUE(FileBytes(d.filePath("new.clm")).startsWith("2,\"\"\r\n"));
    EXPECT_EQ(s->GaugePlot.StratumFile, d.filePath("new.clm"));

    // A table read from a .GAN stays unsaved there, and the .GAN keeps its bytes.
    const QString rock = WriteBytes(d, "r.GAN", "2000 4.5 gravel\r\n");
    ASSERT_FALSE(ReadStratumFile(*s, rock));
    NoteStratumTableEdited(*s);
    EXPECT_TRUE(SaveStratumTable(*s));
    EXPECT_EQ(FileBytes(rock), "2000 4.5 gravel\r\n");
    EXPECT_TRUE(s->StratumOrigin.Edited) << "the edits wait for Save As";
}

} // namespace
